#ifndef TESSARINE_DOCUMENTREPLACE_H
#define TESSARINE_DOCUMENTREPLACE_H

#include <functional>

class QTextCursor;
class QTextEdit;

// Replaces the whole text of an editor in one undoable step: fill writes at a
// cursor that selects the whole document, inside the edit block. The editor
// then lays the new text out from the top, a part at a time as it does for an
// opened file, instead of all of it before the window can paint again.
void replaceDocumentContent(QTextEdit *editor, const std::function<void(QTextCursor &)> &fill);

#endif
