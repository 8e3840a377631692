#ifndef TESSARINE_FREQUENCYCHART_H
#define TESSARINE_FREQUENCYCHART_H

#include "language/analysisoutput.h"

#include <QImage>

// Draws the rows of a frequency run as a bar or pie chart of width × width pixels.
QImage renderFrequencyChart(const FrequencyTable &table, bool barChart, int width);

#endif
