#ifndef TESSARINE_GENERATIONENGINE_H
#define TESSARINE_GENERATIONENGINE_H

#include "generation/textblockuserdata.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QVector>
#include <functional>
#include <memory>

class QTextCursor;

// A generated piece's sources are the paragraphs' own template references:
// shared by every piece cut from one template line and by the pieces its atom
// references produced, outermost template first; the last holder frees them.
typedef TemplateReference GenerationRecord;
typedef TemplateReferencePointer GenerationRecordPtr;
typedef TemplateReferenceList GenerationRecordList;

struct GeneratedPiece
{
    QString text;
    GenerationRecordList records;
};
Q_DECLARE_TYPEINFO(GeneratedPiece, Q_MOVABLE_TYPE);
// A run's pieces in output order, kept in one block.
typedef QVector<GeneratedPiece> GeneratedPieces;

// A template file as the picks read it: the entries that have child nodes,
// each with its entry index (document order, nested entries included) and
// the texts of its children, and the children of the first entry (the poem
// read); built once from the parsed file.
struct GenerationPickSource
{
    struct Entry
    {
        int index;
        QVector<QString> texts;
    };
    QVector<Entry> entries;
    QVector<QString> firstEntryTexts;
};

// Prepared templates kept over the runs of one batch; an entry is used again
// only while its file keeps its size, modification time and inode.
class GenerationReaderCache
{
public:
    std::shared_ptr<const GenerationPickSource> find(const QString &fileName) const;
    void insert(const QString &fileName, const std::shared_ptr<const GenerationPickSource> &source);

private:
    struct Entry
    {
        std::shared_ptr<const GenerationPickSource> source;
        QByteArray encodedName;
        QByteArray identity;
    };
    QHash<QString, Entry> m_entries;
};

// Turns one template into pieces: one random pick per entry, atom references
// expanded at any depth (up to a fixed bound), then the placeholder hook.
class GenerationEngine
{
public:
    enum Status {
        Success,
        TemplateUnreadable, // the template or an atom file failed to read
        AtomTooDeep,        // an atom refers back to itself (directly or not)
        TooManyPieces
    };

    // Deepest atom nesting a piece may come through.
    static const int MAX_ATOM_DEPTH = 16;
    // Far beyond any real template; a run that grows past it is abandoned.
    static const int MAX_PIECES = 1000000;

    GenerationEngine();
    ~GenerationEngine();

    // Applied once to all pieces after the expansion (placeholder
    // substitution), so the form is read once per run.
    std::function<void(QList<QString> &pieces)> substitute;
    // Told the number of pieces read first (value 0) and the index of each
    // piece whose references were expanded.
    std::function<void(int value, int maximum)> progress;
    // Lines of a poem template's read.
    int poemLineCount = 0;
    // Optional: templates parsed by earlier runs.
    std::shared_ptr<GenerationReaderCache> readerCache;
    // Off when the pieces go where their records are not used (titles,
    // files): the records are then left empty.
    bool keepRecords = true;

    // Reads, picks, expands and substitutes. On failure the pieces are left
    // empty and errorText() says what to show.
    Status generate(const QString &templateFile, GeneratedPieces *pieces);
    QString errorText() const { return m_errorText; }

    // The atom reference pattern and its name rule.
    static bool isValidAtomName(const QString &name);
    static QString atomFileName(const QString &name);
    // Plain runs and bracketed parts of a content, in order, none empty.
    static QStringList splitContentByAtomTemplate(const QString &content);
    static bool isPoemTemplate(const QString &templateFile);

    // Message shown for a template or atom file that cannot be read.
    static QString unreadableText(const QString &fileName);

private:
    struct Atom
    {
        QString fileName;
        const GenerationPickSource *source = nullptr;
    };
    struct WorkPiece;

    const GenerationPickSource *source(const QString &fileName);
    const Atom *atom(const QString &reference);
    bool fail(Status status, const QString &text);
    bool expand(GeneratedPieces *pieces);

    // Each file is parsed once per run; every reference is still drawn anew.
    QHash<QString, std::shared_ptr<const GenerationPickSource>> m_sources;
    // The references of this run, resolved to their atoms.
    QHash<QString, Atom> m_atoms;
    Status m_status = Success;
    QString m_errorText;
};

// Delivery of generated pieces.
namespace GenerationDelivery {

// Attaches a piece's records to the paragraph that holds it.
typedef std::function<void(QTextBlock &block, const GenerationRecordList &records)> AttachHook;

// The text a piece (HTML) shows once inserted: markup rendered, entities decoded.
QString shownText(const QString &piece);

// The pieces joined with nothing between them.
QString joinPieces(const GeneratedPieces &pieces);

// Inserts one paragraph per piece as HTML at the cursor (a copy is used): a
// new block before each piece unless the cursor is at the document's start.
// With a colour each piece is wrapped in a font element of that colour.
void insertPieces(const QTextCursor &cursor, const GeneratedPieces &pieces,
                  bool highlight, const QString &color, const AttachHook &attach);

// Inserts plain text in a paragraph of its own at the cursor (a copy is used).
void insertPlainParagraph(const QTextCursor &cursor, const QString &text);

// Writes the pieces in UTF-8, one per line, as the editor would show them
// (markup rendered, entities decoded), into a new file; an existing file
// is never touched. False when it cannot be done; *error then holds a message
// for the user, except when the file could not be opened (only logged).
bool writeBatchFile(const QString &fileName, const GeneratedPieces &pieces, QString *error);

} // namespace GenerationDelivery

#endif
