/*
 * Turns a template file into text pieces and delivers them to a document or a file. generate()
 * loads the template through source(), picks one child text per entry (or a set of lines for a
 * poem), lets expand() replace atom references until none is left, and then runs the substitute
 * hook over the texts. m_sources owns the prepared templates of one run and m_atoms holds bare
 * pointers into them, so the two are cleared together; readerCache is what outlives a run. The
 * GenerationDelivery functions work on the finished pieces and need no engine.
 */
#include "generation/generationengine.h"

#include "app/codes.h"
#include "generation/atomreference.h"
#include "templates/domparser.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QDomNodeList>
#include <QFile>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QtDebug>
#include <sys/stat.h>
#include <vector>

namespace {

const QString ATOM_FOLDER = QStringLiteral("Templates/Atom/");
const QString POEM_TEMPLATE_PREFIX = QStringLiteral("Templates/诗歌/诗歌");

// Size, modification time and inode of a file as it stands, empty when it is
// not there under exactly this name.
QByteArray fileIdentity(const QByteArray &encodedName)
{
    // The device number is stored beside the inode because inode numbers are unique only within
    // one file system. The raw bytes are compared for equality within this process and have no
    // other meaning.
    struct stat info;
    if (::stat(encodedName.constData(), &info) != 0)
        return QByteArray();
    const qint64 fields[] = {qint64(info.st_size), qint64(info.st_mtim.tv_sec), qint64(info.st_mtim.tv_nsec),
                             qint64(info.st_ino), qint64(info.st_dev)};
    return QByteArray(reinterpret_cast<const char *>(fields), sizeof fields);
}

std::shared_ptr<GenerationPickSource> pickSource(const QDomDocument &document)
{
    auto source = std::make_shared<GenerationPickSource>();
    // elementsByTagName walks the whole tree, so a nested entry appears twice: within the text of
    // its parent's child, and as an entry with picks of its own.
    const QDomNodeList entries = document.elementsByTagName(QStringLiteral("entry"));
    const int count = entries.count();
    for (int i = 0; i < count; ++i) {
        const QDomNodeList children = entries.at(i).childNodes();
        const int n = children.count();
        QVector<QString> texts;
        texts.reserve(n);
        // A child that is no element (a comment, bare text) gives an empty text.
        for (int k = 0; k < n; ++k)
            texts.append(children.at(k).toElement().text());
        if (i == 0)
            source->firstEntryTexts = texts;
        // Entries without children are dropped, which keeps the modulo in the random picks from
        // dividing by zero. The kept ones retain their document index: if entry 1 of three is
        // empty, the list holds indexes 0 and 2, and records still point at the right place in the
        // file.
        if (n > 0)
            source->entries.append(GenerationPickSource::Entry{i, texts});
    }
    return source;
}

GenerationRecordPtr newRecord(const QString &fileName, int entry, int child)
{
    auto record = QSharedPointer<GenerationRecord>::create();
    record->templateType = TEMPLATE_TYPE_TSM_FILE;
    record->fileName = fileName;
    record->indexPath = QList<int>{entry, child};
    return record;
}

// Where the expansion goes on in a piece after *reference: at the first
// occurrence of that reference if there is one, else at the first reference
// (which then becomes *reference); -1 when there is none. *leftmost tells
// whether no other reference stands before the one found.
int nextReference(const QString &text, QString *reference, bool *leftmost)
{
    int length = 0;
    const int first = findAtomReference(text, 0, &length);
    if (first < 0)
        return -1;
    *leftmost = true;
    // Comparing through QStringRef avoids copying the text when the same reference comes up again.
    if (QStringRef(&text, first, length) == *reference)
        return first;
    // No occurrence can start before or inside the first reference.
    if (!reference->isEmpty()) {
        // Staying with one reference until it is used up sets the order of expansion. With [x] and
        // [y] as references, the text a[x]b[y] and *reference [y], the result is 5 and not 1, and
        // leftmost turns false because [x] still stands before it.
        const int again = text.indexOf(*reference, first + length);
        if (again >= 0) {
            *leftmost = false;
            return again;
        }
    }
    *reference = text.mid(first, length);
    return first;
}

} // namespace

std::shared_ptr<const GenerationPickSource> GenerationReaderCache::find(const QString &fileName) const
{
    // The file is checked on disk at each lookup. An outdated entry stays in the table but is not
    // returned; the insert after the next successful parse replaces it. A deleted file cannot
    // match either, since insert() stores no empty identity.
    auto found = m_entries.constFind(fileName);
    if (found == m_entries.constEnd() || fileIdentity(found->encodedName) != found->identity)
        return nullptr;
    return found->source;
}

void GenerationReaderCache::insert(const QString &fileName,
                                   const std::shared_ptr<const GenerationPickSource> &source)
{
    const QByteArray encodedName = QFile::encodeName(fileName);
    const QByteArray identity = fileIdentity(encodedName);
    // A file found only in another letter case is not kept.
    if (identity.isEmpty()) {
        m_entries.remove(fileName);
        return;
    }
    m_entries.insert(fileName, Entry{source, encodedName, identity});
}

GenerationEngine::GenerationEngine() = default;

GenerationEngine::~GenerationEngine() = default;

bool GenerationEngine::isValidAtomName(const QString &name)
{
    return isAtomTemplateName(name);
}

QString GenerationEngine::atomFileName(const QString &name)
{
    return ATOM_FOLDER + name + QStringLiteral(".tsm");
}

bool GenerationEngine::isPoemTemplate(const QString &templateFile)
{
    // The prefix may stand anywhere, so an absolute path matches too. The plain Templates/诗歌.tsm
    // does not: the prefix needs the folder and then the file name.
    return templateFile.contains(POEM_TEMPLATE_PREFIX);
}

QString GenerationEngine::unreadableText(const QString &fileName)
{
    return fileName + QCoreApplication::translate("GenerationEngine", " 未找到或格式错误!");
}

QStringList GenerationEngine::splitContentByAtomTemplate(const QString &content)
{
    qDebug() << "QStringList GenerationEngine::splitContentByAtomTemplate(const QString&)";
    // The lazy match stops at the nearest closing bracket after at least one character, and the
    // option lets a bracketed part run over line breaks. For example ab[c]d gives ab, [c] and d.
    // Joining the parts gives the content back, and empty content gives an empty list.
    static const QRegularExpression pattern(QStringLiteral("\\[.+?\\]"),
                                            QRegularExpression::DotMatchesEverythingOption);
    QStringList parts;
    int from = 0;
    QRegularExpressionMatchIterator it = pattern.globalMatch(content);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        if (match.capturedStart() > from)
            parts.append(content.mid(from, match.capturedStart() - from));
        parts.append(match.captured(0));
        from = match.capturedEnd();
    }
    if (from < content.size())
        parts.append(content.mid(from));
    return parts;
}

// Looks in this run's table, then in the shared cache, and parses only when both miss. The result
// is owned by m_sources and stays valid until that table is cleared. A failed read returns null
// and is not remembered, so a later call tries the file again.
const GenerationPickSource *GenerationEngine::source(const QString &fileName)
{
    auto found = m_sources.constFind(fileName);
    if (found != m_sources.constEnd())
        return found->get();
    std::shared_ptr<const GenerationPickSource> prepared = readerCache ? readerCache->find(fileName) : nullptr;
    if (!prepared) {
        DomParser parser;
        if (!parser.readFile(fileName))
            return nullptr;
        parser.setTreeWidgetContent();
        prepared = pickSource(parser.document());
        if (readerCache)
            readerCache->insert(fileName, prepared);
    }
    // This second holder keeps the template alive for the run even if the shared cache drops or
    // replaces its entry.
    m_sources.insert(fileName, prepared);
    return prepared.get();
}

// The returned pointer leads into m_atoms, so use it before the next call, which may insert.
// source() changes only m_sources, which is why the iterator found here survives that call.
const GenerationEngine::Atom *GenerationEngine::atom(const QString &reference)
{
    auto found = m_atoms.find(reference);
    if (found == m_atoms.end()) {
        Atom resolved;
        resolved.fileName = atomTemplateFile(reference);
        found = m_atoms.insert(reference, resolved);
    }
    // An unreadable atom is tried again, as every reference reads its file.
    if (!found->source)
        found->source = source(found->fileName);
    return &*found;
}

// Always returns false, so expand() can record the reason and leave in one statement; generate()
// then hands out m_status.
bool GenerationEngine::fail(Status status, const QString &text)
{
    m_status = status;
    m_errorText = text;
    return false;
}

GenerationEngine::Status GenerationEngine::generate(const QString &templateFile, GeneratedPieces *pieces)
{
    qDebug() << "GenerationEngine::Status GenerationEngine::generate(const QString&, "
                "GeneratedPieces*)"
             << templateFile;
    // Starting with empty tables makes each run look at its files afresh, so an edit made between
    // two runs is noticed.
    m_status = Success;
    m_errorText.clear();
    m_sources.clear();
    m_atoms.clear();
    pieces->clear();

    const GenerationPickSource *picks = source(templateFile);
    if (!picks) {
        fail(TemplateUnreadable, unreadableText(templateFile));
        return m_status;
    }

    auto addPick = [this, pieces, &templateFile](const QString &text, int entry, int child) {
        GeneratedPiece piece{text, {}};
        if (keepRecords)
            piece.records.append(newRecord(templateFile, entry, child));
        pieces->append(piece);
    };
    if (isPoemTemplate(templateFile)) {
        // Each number serves both as an index into the first entry's texts and as the child index
        // in the record, so it must lie within that list.
        const QVector<int> lines = poemLinePicks(poemLineCount, picks->firstEntryTexts.size());
        pieces->reserve(lines.size());
        for (const int r : lines)
            addPick(picks->firstEntryTexts.at(r), 0, r);
    } else {
        pieces->reserve(picks->entries.size());
        for (const GenerationPickSource::Entry &entry : picks->entries) {
            // Each entry is drawn independently of the others. The size is at least 1 here because
            // pickSource() leaves out childless entries.
            const int r = std::rand() % entry.texts.size();
            addPick(entry.texts.at(r), entry.index, r);
        }
    }
    if (progress)
        progress(0, pieces->size());

    const bool expanded = expand(pieces);
    // Cleared on failure as well as success. The error text is a string of its own and does not
    // depend on these tables.
    m_sources.clear();
    m_atoms.clear();
    if (!expanded) {
        pieces->clear();
        return m_status;
    }
    // The hook sees bare texts, which are copied back by position while the records stay as they
    // are. Should it return a shorter list, the remaining pieces keep their text; extra texts are
    // ignored.
    if (substitute && !pieces->isEmpty()) {
        QList<QString> texts;
        texts.reserve(pieces->size());
        for (const GeneratedPiece &piece : *pieces)
            texts.append(piece.text);
        substitute(texts);
        for (int k = 0; k < pieces->size() && k < texts.size(); ++k)
            (*pieces)[k].text = texts.at(k);
    }
    return Success;
}

// A piece on its way through the expansion; depth counts its records, kept
// or not.
struct GenerationEngine::WorkPiece
{
    QString text;
    GenerationRecordList records;
    // Starts at 1 for a pick from the template itself and grows by one with each atom passed
    // through. The size of records cannot serve instead, as it stays 0 when keepRecords is off.
    int depth;
};

bool GenerationEngine::expand(GeneratedPieces *pieces)
{
    qDebug() << "bool GenerationEngine::expand(GeneratedPieces*)" << pieces->size();
    // The list is walked from its front: the pieces ahead of the current one
    // are done, those behind it wait on a stack (next one on top), and a
    // replacement takes the current piece's place at the top.
    std::vector<WorkPiece> waiting;
    waiting.reserve(pieces->size() * 2);
    // Pushed last to first, so that back() is the first piece of the output.
    for (int k = pieces->size() - 1; k >= 0; --k) {
        const GeneratedPiece &piece = pieces->at(k);
        waiting.push_back(WorkPiece{piece.text, piece.records, 1});
    }
    int length = pieces->size();
    pieces->clear();

    std::vector<WorkPiece> replacement;
    while (!waiting.empty()) {
        WorkPiece current = std::move(waiting.back());
        waiting.pop_back();
        bool hadReference = false;
        // Turns false only when the last remaining piece expands to nothing, so that no empty
        // piece is appended for it.
        bool present = true;
        QString reference;
        bool leftmost = true;
        int at = nextReference(current.text, &reference, &leftmost);
        while (at >= 0) {
            hadReference = true;
            // Depth 17 means the text came through 16 atoms, and one more reference in it ends the
            // run. An atom whose picked text names itself gets here after 16 expansions. Only
            // picked texts count: if a draw lands on a child without the reference, the chain ends
            // normally.
            if (current.depth > MAX_ATOM_DEPTH) {
                return fail(AtomTooDeep,
                            QCoreApplication::translate("GenerationEngine", "原子模板 %1 嵌套超过 %2 层(可能引用了自身)，生成已停止!")
                                .arg(atomFileName(reference.mid(1, reference.size() - 2)))
                                .arg(MAX_ATOM_DEPTH));
            }
            const Atom *resolved = atom(reference);
            if (!resolved->source)
                return fail(TemplateUnreadable, unreadableText(resolved->fileName));

            // The reference is cut out at its first occurrence.
            const int end = at + reference.size();
            replacement.clear();
            // The text on either side of the reference still belongs to the same template line, so
            // it keeps the records and depth of the current piece.
            if (at > 0)
                replacement.push_back(WorkPiece{current.text.left(at), current.records, current.depth});
            for (const GenerationPickSource::Entry &entry : resolved->source->entries) {
                const int r = std::rand() % entry.texts.size();
                WorkPiece piece{entry.texts.at(r), current.records, current.depth + 1};
                if (keepRecords)
                    piece.records.append(newRecord(resolved->fileName, entry.index, r));
                replacement.push_back(std::move(piece));
            }
            if (end < current.text.size())
                replacement.push_back(WorkPiece{current.text.mid(end), current.records, current.depth});

            // length counts finished, current and waiting pieces together. If a[x]b is the only
            // piece and atom x has two entries, the replacement is a, two picks and b, so length
            // goes from 1 to 1 + 4 - 1 = 4. An empty replacement subtracts one, which is why the
            // size is cast to int before the subtraction.
            length += int(replacement.size()) - 1;
            if (length > MAX_PIECES) {
                return fail(TooManyPieces,
                            QCoreApplication::translate("GenerationEngine", "原子模板 %1 展开的段落超过 %2 段，生成已停止!")
                                .arg(resolved->fileName)
                                .arg(MAX_PIECES));
            }
            // Text ahead of the first reference holds none.
            const bool plainBefore = at > 0 && leftmost;
            if (replacement.empty()) {
                // The reference stood alone and expanded to nothing: the next
                // piece takes its place.
                if (waiting.empty()) {
                    present = false;
                    break;
                }
                current = std::move(waiting.back());
                waiting.pop_back();
            } else {
                // Pushed back to front so the second part is on top and the output order holds.
                // Part 0 becomes the current piece; the list is not empty here, so the unsigned
                // counter cannot wrap.
                for (std::size_t k = replacement.size() - 1; k > 0; --k)
                    waiting.push_back(std::move(replacement[k]));
                current = std::move(replacement.front());
            }
            // When plain text was cut off in front, it is the current piece now and needs no
            // further search. Otherwise the search goes on in the new current piece, preferring
            // the same reference.
            at = plainBefore ? -1 : nextReference(current.text, &reference, &leftmost);
        }
        // Taken before the append, so it is the position the piece receives. The maximum passed
        // along grows or shrinks as references are expanded.
        const int index = pieces->size();
        if (present)
            pieces->append(GeneratedPiece{std::move(current.text), std::move(current.records)});
        if (hadReference && progress)
            progress(index, length);
    }
    return true;
}

namespace GenerationDelivery {

namespace {

// What the editor would change in a piece: markup, entities, line breaks,
// tabs and the spaces HTML collapses.
bool needsRendering(const QString &piece)
{
    const QChar *data = piece.constData();
    const int size = piece.size();
    // HTML drops spaces at the edges and merges runs of them, while a single space between words
    // survives: a b is returned untouched, a with two spaces before b is rendered.
    if (size > 0 && (data[0] == QLatin1Char(' ') || data[size - 1] == QLatin1Char(' ')))
        return true;
    for (int k = 0; k < size; ++k) {
        switch (data[k].unicode()) {
        case '<':
        case '&':
        case '\n':
        case '\r':
        case '\t':
            return true;
        case ' ':
            if (k + 1 < size && data[k + 1] == QLatin1Char(' '))
                return true;
            break;
        default:
            break;
        }
    }
    return false;
}

} // namespace

QString shownText(const QString &piece)
{
    // Building a document fragment is costly beside this scan, so text that would come out
    // unchanged skips it.
    if (!needsRendering(piece))
        return piece;
    return QTextDocumentFragment::fromHtml(piece).toPlainText();
}

QString joinPieces(const GeneratedPieces &pieces)
{
    QString text;
    for (const GeneratedPiece &piece : pieces)
        text += piece.text;
    return text;
}

void insertPieces(const QTextCursor &target, const GeneratedPieces &pieces, bool highlight,
                  const QString &color, const AttachHook &attach)
{
    qDebug() << "void GenerationDelivery::insertPieces(const QTextCursor&, "
                "const GeneratedPieces&, bool, const QString&, const AttachHook&)"
             << pieces.size();
    QTextCursor cursor(target);
    for (const GeneratedPiece &piece : pieces) {
        // Each piece gets its own edit block, so paragraph break and text are undone together, one
        // piece per undo step.
        cursor.beginEditBlock();
        if (!cursor.atStart())
            cursor.insertBlock();
        if (highlight)
            cursor.insertHtml(QStringLiteral("<font color=\"") + color + QStringLiteral("\">")
                              + piece.text + QStringLiteral("</font>"));
        else
            cursor.insertHtml(piece.text);
        // After the insertion the cursor stands at its end. If a piece's HTML makes several
        // paragraphs, the records go to the last one.
        QTextBlock block = cursor.block();
        if (!block.isValid())
            qCritical().noquote() << QStringLiteral("!block.isValid()");
        else if (attach)
            attach(block, piece.records);
        cursor.endEditBlock();
    }
}

void insertPlainParagraph(const QTextCursor &target, const QString &text)
{
    qDebug() << "void GenerationDelivery::insertPlainParagraph(const QTextCursor&, const QString&)";
    QTextCursor cursor(target);
    cursor.beginEditBlock();
    if (!cursor.atStart())
        cursor.insertBlock();
    // insertText does not parse markup, so a < appears as typed; a line feed in the text still
    // starts a new paragraph.
    cursor.insertText(text);
    cursor.endEditBlock();
}

bool writeBatchFile(const QString &fileName, const GeneratedPieces &pieces, QString *error)
{
    qDebug() << "bool GenerationDelivery::writeBatchFile(const QString&, "
                "const GeneratedPieces&, QString*)"
             << fileName;
    QFile file(fileName);
    // NewOnly: an existing file is never truncated.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Text)) {
        // Separates a name already taken, which gets a message for the user, from other causes
        // such as a missing folder, which are logged and leave *error unset.
        if (file.exists()) {
            if (error)
                *error = fileName + QCoreApplication::translate("GenerationEngine", " 已存在，不能覆盖!");
            return false;
        }
        qCritical().noquote() << QStringLiteral("Error: Cannot write file ") + fileName
                                     + QStringLiteral(": ") + file.errorString();
        return false;
    }
    // One buffer and one write: the file is small, the runs of a batch many.
    QString text;
    // Only a size to reserve: each text plus its line feed, measured before rendering. The string
    // grows by itself if that is too little.
    int size = 0;
    for (const GeneratedPiece &piece : pieces)
        size += piece.text.size() + 1;
    text.reserve(size);
    for (const GeneratedPiece &piece : pieces) {
        text += shownText(piece.text);
        text += QLatin1Char('\n');
    }
    const QByteArray bytes = text.toUtf8();
    // write() may only fill a buffer, so flush() is needed for a full disk to show up here. The
    // reason is saved before close(), which resets the error.
    const bool written = file.write(bytes) == bytes.size() && file.flush() && file.error() == QFile::NoError;
    const QString reason = file.errorString();
    file.close();
    // NewOnly means this call created the file, so removing it cannot delete an earlier one.
    if (!written) {
        qCritical().noquote() << QStringLiteral("Error: Cannot write file ") + fileName
                                     + QStringLiteral(": ") + reason;
        // A half-written file of this run is not left behind.
        file.remove();
        if (error)
            *error = fileName + QCoreApplication::translate("GenerationEngine", " 写入失败: ") + reason;
        return false;
    }
    return true;
}

} // namespace GenerationDelivery
