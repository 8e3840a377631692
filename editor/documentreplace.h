#ifndef TESSARINE_DOCUMENTREPLACE_H
#define TESSARINE_DOCUMENTREPLACE_H

#include <functional>

class QTextBlockFormat;
class QTextCharFormat;
class QTextCursor;
class QTextEdit;

// Replaces the whole text of an editor in one undoable step: fill writes at a
// cursor that selects the whole document, inside the edit block. The editor
// then lays the new text out from the top, a part at a time as it does for an
// opened file, instead of all of it before the window can paint again.
void replaceDocumentContent(QTextEdit *editor, const std::function<void(QTextCursor &)> &fill);

// Gives an editor a new plain text as QTextEdit::setPlainText does: the undo
// history emptied, the document unmodified, the cursor at the start keeping
// its character format. fill writes the text at the cursor in that format,
// with nothing laid out meanwhile; every paragraph takes paragraphFormat
// merged into its own. The toolkit's layout, made anew afterwards, lays the
// text out from the top a part at a time.
void setPlainTextUnlaidOut(QTextEdit *editor, const QTextBlockFormat &paragraphFormat,
                           const std::function<void(QTextCursor &, const QTextCharFormat &)> &fill);

#endif
