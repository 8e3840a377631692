// Builds the word databases of "./Dictionary/" from the UTF-8 sources in
// data-src/Dictionary: dictionarybuilder <source folder> <output folder>.
#include "pinyin.h"
#include "sources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTextStream>
#include <QVariant>
#include <QVector>
#include <algorithm>
#include <cstdio>

namespace {

struct JiebaEntry
{
    QString word;
    qint64 frequency;
    QString tag;
};

QString g_sourceDir;
QString g_outputDir;
QVector<JiebaEntry> g_jieba;
QHash<QString, int> g_jiebaIndex; // word -> its first entry in g_jieba

[[noreturn]] void fail(const QString &text)
{
    std::fprintf(stderr, "dictionarybuilder: %s\n", text.toUtf8().constData());
    std::exit(1);
}

QString quoteIdentifier(const QString &name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// Rows of a tab-separated source; "#" starts a comment line, blank lines and a
// header line are skipped.
QVector<QStringList> readRows(const QString &fileName, int columns)
{
    QFile file(g_sourceDir + QLatin1Char('/') + fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        fail(QStringLiteral("cannot read ") + file.fileName());
    QTextStream in(&file);
    in.setCodec("UTF-8");
    QVector<QStringList> rows;
    int lineNumber = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        ++lineNumber;
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // A first line naming the columns is a header, not a row.
        if (lineNumber == 1 && line.startsWith(QLatin1String("Word\t")))
            continue;
        QStringList cells = line.split(QLatin1Char('\t'));
        for (QString &cell : cells)
            cell = cell.trimmed();
        if (columns == 1 && cells.size() == 1 && cells.first().contains(QLatin1Char(' ')))
            cells = cells.first().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (columns == 1) {
            // A word-list line may hold several words separated by blanks or tabs.
            for (const QString &cell : qAsConst(cells)) {
                if (!cell.isEmpty())
                    rows.append({cell});
            }
            continue;
        }
        if (columns == 2 && cells.size() == 1) {
            // "head partner partner ...": one pair of the head with each partner.
            const QStringList words = cells.first().split(QLatin1Char(' '), Qt::SkipEmptyParts);
            for (int i = 1; i < words.size(); ++i)
                rows.append({words.first(), words.at(i)});
            if (words.size() > 1)
                continue;
        }
        if (cells.size() < columns || cells.first().isEmpty())
            fail(QStringLiteral("%1:%2: expected %3 columns").arg(fileName).arg(lineNumber).arg(columns));
        rows.append(cells.mid(0, columns));
    }
    return rows;
}

void readJieba()
{
    QFile file(g_sourceDir + QStringLiteral("/jieba-dict.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        fail(QStringLiteral("cannot read ") + file.fileName());
    QTextStream in(&file);
    in.setCodec("UTF-8");
    while (!in.atEnd()) {
        const QStringList cells = in.readLine().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (cells.size() >= 3) {
            if (!g_jiebaIndex.contains(cells.at(0)))
                g_jiebaIndex.insert(cells.at(0), g_jieba.size());
            g_jieba.append({cells.at(0), cells.at(1).toLongLong(), cells.at(2)});
        }
    }
}

bool isHan(const QString &word)
{
    for (const QChar c : word) {
        if (c.unicode() < 0x3400 || c.unicode() > 0x9FFF)
            return false;
    }
    return !word.isEmpty();
}

// A four-character idiom that describes a quality or a state: reduplicated
// (轰轰烈烈), negated or paired as 无A无B / 不A不B (无忧无虑), a simile
// (栩栩如生), or one of the descriptive openings and endings below.
bool isDescriptiveIdiom(const QString &word)
{
    static const QStringList openings = QStringLiteral(
        "不可 无可 毫不 毫无 一无 若无 目不 目瞪 神采 兴致 意气 垂头 有条 井井 面红 眉开 眉飞 心花 心旷 心平 "
        "心烦 心惊 心急 心满 心甘 怒气 喜气 朝气 死气 和颜 愁眉 泪流 汗流 骨瘦 弱不 膀大 身强 眉清 面黄 衣衫 "
        "蓬头 亭亭 楚楚 花容 闭月 沉鱼 国色 倾国 美不 金碧 富丽 古色 五彩 五光 万紫 绚丽 光彩 灯火 鸟语 山清 "
        "风和 春光 秋高 天寒 冰天 烈日 晴空 波光 波涛 惊涛 狂风 风平 雷厉 风驰 一丝 一尘 一清 一模 一成 千篇 "
        "千差 千奇 千姿 五花 包罗 应有 琳琅 比比 寥寥 屈指 人山 人声 车水 门庭 鸦雀 万籁 热火 平易 和蔼 彬彬 "
        "文质 温文 落落 气宇 虎背 不卑 趾高 盛气 咄咄 目中 自命 虚怀 赤胆 光明 襟怀 表里 心口 口是 阳奉 笑里 "
        "口蜜 老谋 老奸 居心 别有 心狠 凶神 穷凶 惨不 触目 怵目 毛骨 惊心 魂飞 胆战 惶惶 惊慌 手足 手忙 坐立 "
        "忐忑 提心 焦头 迫不 急不 刻不 千钧 危在 岌岌 摇摇 奄奄 气息 生龙 活蹦 神清 容光 红光 满腔 情深 情真 "
        "如胶 形影 同心 齐心 众志 全神 聚精 专心 心无 兴高 欢天 喜出 喜笑 笑逐 手舞 乐不 乐此 得意 自鸣 踌躇 "
        "春风 扬眉 津津 兴味 味同 枯燥 平淡 百无 闷闷 郁郁 忧心 唉声 长吁 灰心 心灰 万念 悲痛 痛不 肝肠 泣不 "
        "泪如 啼笑 怒发 怒不 暴跳 气急 火冒 怒火 咬牙 横眉 勃然 恼羞 怒目")
        .split(QLatin1Char(' '));
    static const QStringList endings = QStringLiteral(
        "然 不已 不堪 无比 之至 万分 非凡 无穷 无际 不绝 不休 十足 满面 满怀 过人 出众 绝伦 焕发 奕奕 洋洋 "
        "勃勃 凛凛 翩翩 楚楚 济济 累累 淋漓 盎然 不振 不安 不宁 如生 可掬 可亲 可爱 可憎 动人 夺目 宜人")
        .split(QLatin1Char(' '));
    if (word.size() != 4 || !isHan(word))
        return false;
    const QChar a = word.at(0), b = word.at(1), c = word.at(2), d = word.at(3);
    if (a == b && c == d)
        return true;
    if (a == c && b != d && QStringLiteral("无不有非半大").contains(a))
        return true;
    if (QStringLiteral("如若似").contains(b) || QStringLiteral("如若似").contains(c))
        return true;
    for (const QString &ending : endings) {
        if (word.endsWith(ending))
            return true;
    }
    return openings.contains(word.left(2));
}

QStringList jiebaWords(const QSet<QString> &tags, int minLength, bool hanOnly)
{
    QStringList words;
    for (const JiebaEntry &entry : qAsConst(g_jieba)) {
        if (tags.contains(entry.tag) && entry.word.size() >= minLength && (!hanOnly || isHan(entry.word)))
            words.append(entry.word);
    }
    return words;
}

// The readable label of a jieba part-of-speech tag; empty for an unknown tag.
QString partOfSpeechLabel(const QString &tag)
{
    static const QHash<QString, QString> labels = [] {
        const char *const table[][2] = {
            {"n", "名词"}, {"ng", "名词"}, {"nr", "人名"}, {"nrt", "人名"}, {"nrfg", "人名"},
            {"ns", "地名"}, {"nt", "机构名"}, {"nz", "专有名词"}, {"v", "动词"}, {"vg", "动词"},
            {"vi", "动词"}, {"vq", "动词"}, {"vd", "副动词"}, {"vn", "名动词"}, {"a", "形容词"},
            {"ag", "形容词"}, {"ad", "副形词"}, {"an", "名形词"}, {"d", "副词"}, {"dg", "副词"},
            {"df", "副词"}, {"m", "数词"}, {"mg", "数词"}, {"mq", "数量词"}, {"q", "量词"},
            {"r", "代词"}, {"rr", "代词"}, {"rz", "代词"}, {"rg", "代词"}, {"p", "介词"},
            {"c", "连词"}, {"u", "助词"}, {"ud", "助词"}, {"ug", "助词"}, {"uj", "助词"},
            {"ul", "助词"}, {"uv", "助词"}, {"uz", "助词"}, {"e", "叹词"}, {"y", "语气词"},
            {"o", "拟声词"}, {"h", "前缀"}, {"k", "后缀"}, {"i", "成语"}, {"l", "习用语"},
            {"j", "简称"}, {"z", "状态词"}, {"zg", "状态词"}, {"s", "处所词"}, {"f", "方位词"},
            {"t", "时间词"}, {"tg", "时间词"}, {"b", "区别词"}, {"g", "语素"}, {"x", "字符"},
        };
        QHash<QString, QString> map;
        for (const auto &row : table)
            map.insert(QString::fromLatin1(row[0]), QString::fromUtf8(row[1]));
        return map;
    }();
    return labels.value(tag);
}

// The entries of dictionary sources as {word, pinyin, text}: rows of
// "word<TAB>text" or, where withPinyin, also "word<TAB>pinyin<TAB>text". The
// first entry of a word wins.
QVector<QStringList> readEntries(const QStringList &files, bool withPinyin)
{
    QVector<QStringList> entries;
    QSet<QString> seen;
    for (const QString &fileName : files) {
        QFile file(g_sourceDir + QLatin1Char('/') + fileName);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            fail(QStringLiteral("cannot read ") + file.fileName());
        QTextStream in(&file);
        in.setCodec("UTF-8");
        int lineNumber = 0;
        while (!in.atEnd()) {
            QString line = in.readLine();
            ++lineNumber;
            if (lineNumber == 1 && line.startsWith(QChar(0xFEFF)))
                line.remove(0, 1);
            if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#'))
                || (lineNumber == 1 && line.startsWith(QLatin1String("Word\t"))))
                continue;
            QStringList cells = line.split(QLatin1Char('\t'));
            for (QString &cell : cells)
                cell = cell.trimmed();
            if (cells.size() == 2)
                cells.insert(1, QString());
            if (cells.size() != 3 || (!withPinyin && !cells.at(1).isEmpty()) || cells.first().isEmpty())
                fail(QStringLiteral("%1:%2: expected a word and its %3").arg(fileName).arg(lineNumber)
                         .arg(withPinyin ? QStringLiteral("pinyin and explanation") : QStringLiteral("definition")));
            if (!seen.contains(cells.first())) {
                seen.insert(cells.first());
                entries.append(cells);
            }
        }
    }
    return entries;
}

// Writes one database with one table named after the file.
void writeDatabase(const QString &name, const QStringList &columns, const QStringList &indexed,
                   const QVector<QStringList> &rows)
{
    const QString path = g_outputDir + QLatin1Char('/') + name + QStringLiteral(".db");
    const QString temporary = path + QStringLiteral(".part");
    QFile::remove(temporary);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(temporary);
        if (!db.open())
            fail(db.lastError().text());
        QSqlQuery query(db);
        auto run = [&](const QString &statement) {
            if (!query.exec(statement))
                fail(statement + QStringLiteral(": ") + query.lastError().text());
        };
        run(QStringLiteral("PRAGMA journal_mode = OFF"));
        QStringList definitions;
        for (const QString &column : columns)
            definitions << quoteIdentifier(column) + QStringLiteral(" TEXT");
        run(QStringLiteral("CREATE TABLE ") + quoteIdentifier(name) + QStringLiteral(" (")
            + definitions.join(QStringLiteral(", ")) + QStringLiteral(")"));
        run(QStringLiteral("BEGIN"));
        QStringList marks;
        for (int i = 0; i < columns.size(); ++i)
            marks << QStringLiteral("?");
        if (!query.prepare(QStringLiteral("INSERT INTO ") + quoteIdentifier(name) + QStringLiteral(" VALUES (")
                           + marks.join(QStringLiteral(", ")) + QStringLiteral(")")))
            fail(query.lastError().text());
        for (const QStringList &row : rows) {
            for (int i = 0; i < columns.size(); ++i)
                query.bindValue(i, row.value(i));
            if (!query.exec())
                fail(query.lastError().text());
        }
        run(QStringLiteral("COMMIT"));
        for (const QString &column : indexed) {
            run(QStringLiteral("CREATE INDEX ") + quoteIdentifier(name + QLatin1Char('_') + column)
                + QStringLiteral(" ON ") + quoteIdentifier(name) + QStringLiteral(" (")
                + quoteIdentifier(column) + QStringLiteral(" COLLATE NOCASE)"));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    QFile::remove(path);
    if (!QFile::rename(temporary, path))
        fail(QStringLiteral("cannot write ") + path);
    std::printf("%s: %d rows\n", path.toUtf8().constData(), int(rows.size()));
}

QVector<QStringList> uniqueWords(const QStringList &words)
{
    QVector<QStringList> rows;
    QSet<QString> seen;
    for (const QString &word : words) {
        if (!word.isEmpty() && !seen.contains(word)) {
            seen.insert(word);
            rows.append({word});
        }
    }
    return rows;
}

QStringList wordsOf(const QVector<QStringList> &rows, int columns)
{
    QStringList words;
    for (const QStringList &row : rows) {
        for (int i = 0; i < columns && i < row.size(); ++i)
            words << row.at(i);
    }
    return words;
}

// Pairs are related in both directions: one row per unordered pair.
QVector<QStringList> uniquePairs(const QVector<QStringList> &rows)
{
    QVector<QStringList> unique;
    QSet<QString> seen;
    for (const QStringList &row : rows) {
        if (row.at(0) == row.at(1))
            continue;
        const QString key = row.at(0) < row.at(1) ? row.at(0) + QLatin1Char('\t') + row.at(1)
                                                  : row.at(1) + QLatin1Char('\t') + row.at(0);
        if (!seen.contains(key)) {
            seen.insert(key);
            unique.append(row);
        }
    }
    return unique;
}

void writeWordList(const QString &name, const QStringList &words)
{
    writeDatabase(name, {QStringLiteral("Word")}, {QStringLiteral("Word")}, uniqueWords(words));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        fail(QStringLiteral("usage: dictionarybuilder <source folder> <output folder>"));
    g_sourceDir = QString::fromLocal8Bit(argv[1]);
    g_outputDir = QString::fromLocal8Bit(argv[2]);
    if (!QDir().mkpath(g_outputDir))
        fail(QStringLiteral("cannot create ") + g_outputDir);
    readJieba();

    const QVector<QStringList> synonyms = uniquePairs(readRows(QStringLiteral("近义词.tsv"), 2));
    const QVector<QStringList> antonyms = uniquePairs(readRows(QStringLiteral("反义词.tsv"), 2));
    const QVector<QStringList> typos = readRows(QStringLiteral("黑名单.tsv"), 2);
    const QStringList pairColumns = {QStringLiteral("Word01"), QStringLiteral("Word02")};
    writeDatabase(QStringLiteral("近义词"), pairColumns, pairColumns, synonyms);
    writeDatabase(QStringLiteral("反义词"), pairColumns, pairColumns, antonyms);
    const QStringList correctionColumns = {QStringLiteral("TypoWord"), QStringLiteral("CorrectWord")};
    writeDatabase(QStringLiteral("黑名单"), correctionColumns, {QStringLiteral("TypoWord")}, typos);
    writeDatabase(QStringLiteral("错误标点符号"), correctionColumns, {QStringLiteral("TypoWord")},
                  readRows(QStringLiteral("错误标点符号.tsv"), 2));

    // The white list: every word of the jieba dictionary and of the lists written here.
    QStringList white;
    white.reserve(g_jieba.size() + 4096);
    // Single characters stay out: the high-frequency list answers for them.
    for (const JiebaEntry &entry : qAsConst(g_jieba)) {
        if (entry.word.size() > 1)
            white << entry.word;
    }
    white << wordsOf(synonyms, 2) << wordsOf(antonyms, 2);
    for (const QStringList &row : typos)
        white << row.at(1);
    QSet<QString> typoForms;
    for (const QStringList &row : typos)
        typoForms.insert(row.at(0));
    white.erase(std::remove_if(white.begin(), white.end(),
                               [&](const QString &word) { return typoForms.contains(word); }),
                white.end());
    writeWordList(QStringLiteral("白名单"), white);

    // Adjectives and the idioms that describe: the words "形容词与成语标记" marks.
    QStringList adjectives = jiebaWords({QStringLiteral("a"), QStringLiteral("ad"), QStringLiteral("an"),
                                         QStringLiteral("z")}, 2, true);
    for (const QString &idiom : jiebaWords({QStringLiteral("i")}, 4, true)) {
        if (isDescriptiveIdiom(idiom))
            adjectives << idiom;
    }
    adjectives << wordsOf(readRows(QStringLiteral("形容词.txt"), 1), 1);
    writeWordList(QStringLiteral("形容词"), adjectives);
    writeWordList(QStringLiteral("成语"), jiebaWords({QStringLiteral("i")}, 4, true));
    writeWordList(QStringLiteral("地名"), jiebaWords({QStringLiteral("ns")}, 2, true));
    QStringList classifiers = jiebaWords({QStringLiteral("q")}, 1, true);
    classifiers << wordsOf(readRows(QStringLiteral("量词.txt"), 1), 1);
    writeWordList(QStringLiteral("量词"), classifiers);

    // The high-frequency characters: the most frequent single characters.
    QVector<JiebaEntry> characters;
    for (const JiebaEntry &entry : qAsConst(g_jieba)) {
        if (entry.word.size() == 1 && isHan(entry.word))
            characters.append(entry);
    }
    std::stable_sort(characters.begin(), characters.end(),
                     [](const JiebaEntry &a, const JiebaEntry &b) { return a.frequency > b.frequency; });
    QStringList highFrequency;
    for (int i = 0; i < characters.size() && i < 500; ++i)
        highFrequency << characters.at(i).word;
    writeWordList(QStringLiteral("高频字"), highFrequency);

    for (const char *name : {"敏感词", "涉黄", "政治", "粗俗", "网络语言", "姓氏", "数字", "英文",
                             "多音字", "自定义", "自定义词"}) {
        const QString list = QString::fromUtf8(name);
        writeWordList(list, wordsOf(readRows(list + QStringLiteral(".txt"), 1), 1));
    }

    // The dictionary: the words defined here, then every other word of the
    // white list and every single character jieba knows, each with its pinyin
    // (all readings for a single character) and jieba's part of speech.
    Pinyin pinyin;
    QString pinyinError;
    if (!pinyin.load(g_sourceDir + QStringLiteral("/pinyin-pro-chars.tsv"),
                     g_sourceDir + QStringLiteral("/pinyin-pro-phrases.tsv"), &pinyinError))
        fail(pinyinError);
    auto readingOf = [&pinyin](const QString &word) {
        const QVector<uint> code = word.toUcs4();
        return code.size() == 1 && !pinyin.readings(code.first()).isEmpty()
                   ? pinyin.readings(code.first()).join(QStringLiteral(" / "))
                   : pinyin.reading(word);
    };
    auto tagOf = [](const QString &word) {
        const auto found = g_jiebaIndex.constFind(word);
        return found == g_jiebaIndex.cend() ? QString() : partOfSpeechLabel(g_jieba.at(*found).tag);
    };
    {
        QVector<QStringList> rows;
        QSet<QString> listed;
        for (const QStringList &entry : readEntries(dictionarySourceFiles(g_sourceDir, QStringLiteral("词典"), QStringLiteral("词典")), false)) {
            listed.insert(entry.at(0));
            rows.append({entry.at(0), entry.at(2), readingOf(entry.at(0)), tagOf(entry.at(0))});
        }
        QStringList words;
        for (const QStringList &row : uniqueWords(white))
            words << row.first();
        for (const JiebaEntry &entry : qAsConst(g_jieba)) {
            if (entry.word.size() == 1 && isHan(entry.word))
                words << entry.word;
        }
        for (const QString &word : qAsConst(words)) {
            if (!listed.contains(word)) {
                listed.insert(word);
                rows.append({word, QString(), readingOf(word), tagOf(word)});
            }
        }
        writeDatabase(QStringLiteral("词典"),
                      {QStringLiteral("Word"), QStringLiteral("Definition"), QStringLiteral("Pinyin"),
                       QStringLiteral("PartOfSpeech")},
                      {QStringLiteral("Word")}, rows);
    }
    {
        QVector<QStringList> rows =
            readEntries(dictionarySourceFiles(g_sourceDir, QStringLiteral("成语词典"), QStringLiteral("成语")), true);
        for (QStringList &row : rows) {
            if (row.at(1).isEmpty())
                row[1] = pinyin.reading(row.at(0));
        }
        writeDatabase(QStringLiteral("成语词典"),
                      {QStringLiteral("Word"), QStringLiteral("Pinyin"), QStringLiteral("Explanation")},
                      {QStringLiteral("Word")}, rows);
    }

    // The atom database: one table per database template, column "content".
    {
        const QVector<QStringList> atoms = readRows(QStringLiteral("原子模板.tsv"), 2);
        QMap<QString, QVector<QStringList>> byTable;
        QStringList order;
        for (const QStringList &row : atoms) {
            if (!byTable.contains(row.at(0)))
                order << row.at(0);
            byTable[row.at(0)].append({row.at(1)});
        }
        const QString path = g_outputDir + QStringLiteral("/原子模板.db");
        const QString temporary = path + QStringLiteral(".part");
        QFile::remove(temporary);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("atom"));
            db.setDatabaseName(temporary);
            if (!db.open())
                fail(db.lastError().text());
            QSqlQuery query(db);
            for (const QString &table : qAsConst(order)) {
                if (!query.exec(QStringLiteral("CREATE TABLE ") + quoteIdentifier(table)
                                + QStringLiteral(" (\"content\" TEXT)")))
                    fail(query.lastError().text());
                query.prepare(QStringLiteral("INSERT INTO ") + quoteIdentifier(table)
                              + QStringLiteral(" VALUES (?)"));
                for (const QStringList &row : byTable.value(table)) {
                    query.bindValue(0, row.at(0));
                    if (!query.exec())
                        fail(query.lastError().text());
                }
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("atom"));
        QFile::remove(path);
        if (!QFile::rename(temporary, path))
            fail(QStringLiteral("cannot write ") + path);
        std::printf("%s: %d tables\n", path.toUtf8().constData(), int(order.size()));
    }
    return 0;
}
