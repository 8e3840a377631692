#ifndef TESSARINE_SEGMENT_H
#define TESSARINE_SEGMENT_H

#include <QVector>
#include <QString>

// One piece of a segmented line. The text is HTML text: "&", "<" and ">" are
// always escaped; blanks and tabs are written as "&nbsp;" and "&#9;" except in
// the pieces that keep them as they are (single characters of the white-list
// and high-frequency passes, the black-list pass of a black-and-white run).
struct Segment
{
    QString text;
    QString typeName;
    bool isWord = false;
};
Q_DECLARE_TYPEINFO(Segment, Q_MOVABLE_TYPE);

// Stored in place: no allocation per segment.
typedef QVector<Segment> SegmentList;

// The plain text of a segment's text: the entities above undone.
QString segmentTextToPlain(const QString &text);

// Escapes "&", "<" and ">"; with replaceBlanks also blanks and tabs.
QString plainToSegmentText(const QString &plain, bool replaceBlanks);

#endif
