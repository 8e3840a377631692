#ifndef TESSARINE_FREQUENCYCHART_H
#define TESSARINE_FREQUENCYCHART_H

#include "language/analysisoutput.h"

#include <QImage>

class QTextEdit;

// Draws the rows of a frequency run as a bar or pie chart of width × width pixels.
QImage renderFrequencyChart(const FrequencyTable &table, bool barChart, int width);

// Inserts image at the editor's cursor as a picture named name. The picture is kept
// in the document under that name, so it stays when a file of that name is gone.
void insertPicture(QTextEdit *editor, const QString &name, const QImage &image);

#endif
