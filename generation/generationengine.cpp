#include "generation/generationengine.h"

#include "app/codes.h"
#include "templates/domparser.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextCodec>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextStream>
#include <QtDebug>

namespace {

const QString ATOM_FOLDER = QStringLiteral("Templates/Atom/");
const QString POEM_TEMPLATE_PREFIX = QStringLiteral("Templates/诗歌/诗歌");

const QRegularExpression &referencePattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("\\[[A-Z|a-z|0-9|\\x{4e00}-\\x{9fa5}]+\\]"));
    return pattern;
}

const QRegularExpression &namePattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("^[A-Z|a-z|0-9|\\x{4e00}-\\x{9fa5}]+$"));
    return pattern;
}

QString firstReference(const QString &text)
{
    const QRegularExpressionMatch match = referencePattern().match(text);
    return match.hasMatch() ? match.captured(0) : QString();
}

QString referenceName(QString reference)
{
    return reference.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
}

} // namespace

std::shared_ptr<DomParser> GenerationReaderCache::find(const QString &fileName) const
{
    auto found = m_entries.constFind(fileName);
    if (found == m_entries.constEnd())
        return nullptr;
    const QFileInfo info(fileName);
    if (!info.exists() || info.size() != found->size || info.lastModified() != found->modified)
        return nullptr;
    return found->reader;
}

void GenerationReaderCache::insert(const QString &fileName, const std::shared_ptr<DomParser> &reader)
{
    const QFileInfo info(fileName);
    // A file found only in another letter case is not kept.
    if (!info.exists()) {
        m_entries.remove(fileName);
        return;
    }
    m_entries.insert(fileName, Entry{reader, info.lastModified(), info.size()});
}

GenerationEngine::GenerationEngine() = default;

GenerationEngine::~GenerationEngine() = default;

bool GenerationEngine::isValidAtomName(const QString &name)
{
    return namePattern().match(name).hasMatch();
}

QString GenerationEngine::atomFileName(const QString &name)
{
    return ATOM_FOLDER + name + QStringLiteral(".tsm");
}

bool GenerationEngine::isPoemTemplate(const QString &templateFile)
{
    return templateFile.contains(POEM_TEMPLATE_PREFIX);
}

QString GenerationEngine::unreadableText(const QString &fileName)
{
    return fileName + QCoreApplication::translate("GenerationEngine", " 未找到或格式错误!");
}

QStringList GenerationEngine::splitContentByAtomTemplate(const QString &content)
{
    qDebug() << "QStringList GenerationEngine::splitContentByAtomTemplate(const QString&)";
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

DomParser *GenerationEngine::reader(const QString &fileName)
{
    auto found = m_readers.constFind(fileName);
    if (found != m_readers.constEnd())
        return found->get();
    std::shared_ptr<DomParser> parser = readerCache ? readerCache->find(fileName) : nullptr;
    if (!parser) {
        parser = std::make_shared<DomParser>();
        if (!parser->readFile(fileName))
            return nullptr;
        parser->setTreeWidgetContent();
        if (readerCache)
            readerCache->insert(fileName, parser);
    }
    m_readers.insert(fileName, parser);
    return parser.get();
}

bool GenerationEngine::fail(Status status, const QString &text)
{
    m_status = status;
    m_errorText = text;
    return false;
}

GenerationEngine::Status GenerationEngine::generate(const QString &templateFile,
                                                    QList<GeneratedPiece> *pieces)
{
    qDebug() << "GenerationEngine::Status GenerationEngine::generate(const QString&, "
                "QList<GeneratedPiece>*)"
             << templateFile;
    m_status = Success;
    m_errorText.clear();
    m_readers.clear();
    pieces->clear();

    DomParser *parser = reader(templateFile);
    if (!parser) {
        fail(TemplateUnreadable, unreadableText(templateFile));
        return m_status;
    }

    QList<QString> texts;
    QList<QList<int>> paths;
    if (isPoemTemplate(templateFile)) {
        parser->randomReadFileMulti4Poem(&texts, &paths, poemLineCount);
    } else {
        int entryCount = 0;
        parser->randomReadFile(&texts, &entryCount, &paths);
    }
    pieces->reserve(texts.size());
    for (int k = 0; k < texts.size(); ++k) {
        auto record = QSharedPointer<GenerationRecord>::create();
        record->templateType = TEMPLATE_TYPE_TSM_FILE;
        record->fileName = templateFile;
        record->indexPath = paths.value(k);
        pieces->append(GeneratedPiece{texts.at(k), {record}});
    }
    if (progress)
        progress(0, pieces->size());

    const bool expanded = expand(pieces);
    m_readers.clear();
    if (!expanded) {
        pieces->clear();
        return m_status;
    }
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

bool GenerationEngine::expand(QList<GeneratedPiece> *pieces)
{
    qDebug() << "bool GenerationEngine::expand(QList<GeneratedPiece>*)" << pieces->size();
    for (int i = 0; i < pieces->size(); ++i) {
        bool hadReference = false;
        QString reference = firstReference(pieces->at(i).text);
        while (!reference.isEmpty()) {
            hadReference = true;
            const QString atomFile = atomFileName(referenceName(reference));
            const GeneratedPiece piece = pieces->at(i);
            if (piece.records.size() > MAX_ATOM_DEPTH) {
                return fail(AtomTooDeep,
                            QCoreApplication::translate("GenerationEngine", "原子模板 %1 嵌套超过 %2 层(可能引用了自身)，生成已停止!")
                                .arg(atomFile)
                                .arg(MAX_ATOM_DEPTH));
            }
            DomParser *atom = reader(atomFile);
            if (!atom)
                return fail(TemplateUnreadable, unreadableText(atomFile));

            QList<QString> texts;
            QList<QList<int>> paths;
            int entryCount = 0;
            atom->randomReadFile(&texts, &entryCount, &paths);

            const int at = piece.text.indexOf(reference);
            const QString before = piece.text.left(at);
            const QString after = piece.text.mid(at + reference.size());
            QList<GeneratedPiece> replacement;
            if (!before.isEmpty())
                replacement.append(GeneratedPiece{before, piece.records});
            for (int k = 0; k < texts.size(); ++k) {
                auto record = QSharedPointer<GenerationRecord>::create();
                record->templateType = TEMPLATE_TYPE_TSM_FILE;
                record->fileName = atomFile;
                record->indexPath = paths.value(k);
                GenerationRecordList records = piece.records;
                records.append(record);
                replacement.append(GeneratedPiece{texts.at(k), records});
            }
            if (!after.isEmpty())
                replacement.append(GeneratedPiece{after, piece.records});

            pieces->removeAt(i);
            for (int k = 0; k < replacement.size(); ++k)
                pieces->insert(i + k, replacement.at(k));
            if (pieces->size() > MAX_PIECES) {
                return fail(TooManyPieces,
                            QCoreApplication::translate("GenerationEngine", "原子模板 %1 展开的段落超过 %2 段，生成已停止!")
                                .arg(atomFile)
                                .arg(MAX_PIECES));
            }
            // The reference may have stood alone and expanded to nothing.
            if (i >= pieces->size())
                break;
            if (!pieces->at(i).text.contains(reference))
                reference = firstReference(pieces->at(i).text);
        }
        if (hadReference && progress)
            progress(i, pieces->size());
    }
    return true;
}

namespace GenerationDelivery {

QString shownText(const QString &piece)
{
    static const QRegularExpression needsRendering(QStringLiteral("[<&\n\r\t]|  |^ | $"));
    if (!needsRendering.match(piece).hasMatch())
        return piece;
    return QTextDocumentFragment::fromHtml(piece).toPlainText();
}

QString joinPieces(const QList<GeneratedPiece> &pieces)
{
    QString text;
    for (const GeneratedPiece &piece : pieces)
        text += piece.text;
    return text;
}

void insertPieces(const QTextCursor &target, const QList<GeneratedPiece> &pieces, bool highlight,
                  const QString &color, const AttachHook &attach)
{
    qDebug() << "void GenerationDelivery::insertPieces(const QTextCursor&, "
                "const QList<GeneratedPiece>&, bool, const QString&, const AttachHook&)"
             << pieces.size();
    QTextCursor cursor(target);
    for (const GeneratedPiece &piece : pieces) {
        cursor.beginEditBlock();
        if (!cursor.atStart())
            cursor.insertBlock();
        if (highlight)
            cursor.insertHtml(QStringLiteral("<font color=\"") + color + QStringLiteral("\">")
                              + piece.text + QStringLiteral("</font>"));
        else
            cursor.insertHtml(piece.text);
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
    cursor.insertText(text);
    cursor.endEditBlock();
}

bool writeBatchFile(const QString &fileName, const QList<GeneratedPiece> &pieces, QString *error)
{
    qDebug() << "bool GenerationDelivery::writeBatchFile(const QString&, "
                "const QList<GeneratedPiece>&, QString*)"
             << fileName;
    QFile file(fileName);
    if (file.exists()) {
        if (error)
            *error = fileName + QCoreApplication::translate("GenerationEngine", " 已存在，不能覆盖!");
        return false;
    }
    // NewOnly: a file that appears meanwhile is not truncated either.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Text)) {
        qCritical().noquote() << QStringLiteral("Error: Cannot write file ") + fileName
                                     + QStringLiteral(": ") + file.errorString();
        return false;
    }
    QTextStream out(&file);
    out.setCodec(QTextCodec::codecForName("UTF-8"));
    for (const GeneratedPiece &piece : pieces)
        out << shownText(piece.text) << '\n';
    out.flush();
    const bool written = out.status() == QTextStream::Ok && file.error() == QFile::NoError;
    const QString reason = file.errorString();
    file.close();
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
