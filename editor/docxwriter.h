#ifndef TESSARINE_DOCXWRITER_H
#define TESSARINE_DOCXWRITER_H

#include <QByteArray>
#include <QString>

class QTextDocument;

// Writes a text document as an Office Open XML word-processing file (.docx):
// its paragraphs with their alignment, and runs with bold, italic, underline,
// colour and size. Images, tables and lists become their text.
namespace DocxWriter {

// The whole .docx file.
QByteArray documentBytes(const QTextDocument &document);
// Writes the file through the safe save; false when it could not be written.
bool write(const QTextDocument &document, const QString &fileName);

} // namespace DocxWriter

#endif
