#ifndef TESSARINE_ACTIONTABLES_H
#define TESSARINE_ACTIONTABLES_H

#include "app/mainwindow.h"

#include <QVector>

class QAction;

// One row per single action of the catalogue; createActions loops over them.
namespace ActionTables {

enum Flag : int {
    Checkable = 1,
    DeveloperOnly = 2,  // made only when "SuperUser" is true
    AtomEmbellishOnly = 4  // made only when "EnableAtomTemplateEmbellish" is not 0
};

// Who receives triggered().
enum Receiver : int { Window, DocumentArea, Application };

struct Single {
    QAction *MainWindow::*member;  // null for a shared action
    QAction **global;              // the shared gp_...Act, or null
    const char *text;
    const char *tip;
    const char *icon;   // resource path, or a suffix of g_iconPathPrefix when it starts with '/'
    const char *slot;   // SLOT(...) of the receiver, or null: not connected
    int flags;
    Receiver receiver;
};

// A paragraph, genre or name generator: triggered() calls autoGenGeneric or
// autoGenNameGeneric with the code.
struct Generator {
    QAction *MainWindow::*member;
    const char *text;
    const char *tip;
    int code;
    const char *icon;  // file name under ":/Images/" (dark variant via the file selector), or null
    bool name;         // true: autoGenNameGeneric
};

struct Theme {
    QAction *MainWindow::*member;
    const char *text;
    const char *tip;
    int id;
};

// A configurable shortcut: "Shortcuts/" + key, its action and its default, in
// the order of the shortcut page. A row without key is a group title (group) or
// a line of the page without shortcut; a row without description is not shown.
struct Shortcut {
    const char *description;         // text on the shortcut page, or null
    const char *key;                 // null: nothing to configure
    QAction *MainWindow::*member;
    QAction **global;
    const char *defaultKey;          // portable text, "QKeySequence::<standard key>", or null
    bool group;
};

// A key the program gives an action or shortcut object of its own; the
// shortcut page refuses to record it for another action.
struct FixedShortcut {
    const char *keys;         // portable text
    const char *description;  // the action's text
};

const QVector<Single> &singles();
const QVector<Generator> &generators();
const QVector<Theme> &themes();
const QVector<Shortcut> &shortcuts();
const QVector<FixedShortcut> &fixedShortcuts();

} // namespace ActionTables

#endif
