#ifndef TESSARINE_GENERATIONDRIVER_H
#define TESSARINE_GENERATIONDRIVER_H

#include "generation/generationengine.h"

#include <QString>
#include <functional>

class QTextEdit;
class QWidget;

// The kinds of template the driver tells apart by path.
enum class GenerationTemplateClass { Advertisement, Advertorial, Poem, Title, Other };

// Count, folder and base name of a batch run, as the form holds them.
struct GenerationBatchSettings
{
    int count = 1;
    QString folder;
    QString baseName;
};

// The poem form's choices.
struct GenerationPoemChoice
{
    QString finalSound;
    int lineNumbers = 0;
    QString title;
};

// What generation needs of the documents, the docks and the input forms.
// Unset hooks mean "nothing there" (no editor, no substitution, ...).
struct GenerationHooks
{
    std::function<QTextEdit *()> activeEditor;
    std::function<void()> newDocument;
    // Placeholder substitution of a run's pieces, for the current template.
    std::function<void(QList<QString> &pieces)> substitute;
    GenerationDelivery::AttachHook attachRecords;
    std::function<int()> poemLineNumbers;
    // Records the fields of the form that serves the template class.
    std::function<void(GenerationTemplateClass)> saveHistories;
    std::function<GenerationPoemChoice()> poemChoice;
    std::function<GenerationBatchSettings(GenerationTemplateClass)> batchSettings;
    // The novel form's count, asked before each title.
    std::function<int()> titleCount;
    // Hides the dictionary dock, shows the accessory dock and empties its list.
    std::function<void()> showAccessoryList;
    std::function<void(const QString &text)> addAccessoryItem;
};

namespace GenerationDriver {

extern const QString TITLE_TEMPLATE;
extern const QString POEM_TEMPLATE;
extern const QString ADVERTORIAL_TEMPLATE;

GenerationTemplateClass templateClass(const QString &templateFile);

// folder + "/" + base name + four-digit index + ".txt".
QString batchFileName(const QString &folder, const QString &baseName, int index);
// A base name must stay one file name inside the folder.
bool isSafeBaseName(const QString &baseName);

// One accepted form: saves the histories (or prepares the poem), then runs
// the template once into the document, once per title into the accessory
// list, or once per numbered file in batch mode.
void start(QString &templateFile, const GenerationHooks &hooks,
           const std::function<bool(QString &out, const QString &file)> &run, QWidget *parent);

} // namespace GenerationDriver

#endif
