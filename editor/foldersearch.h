#ifndef TESSARINE_FOLDERSEARCH_H
#define TESSARINE_FOLDERSEARCH_H

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <memory>

// One line of a searched file that holds every include word and no exclude word.
struct SearchResult {
    // The path as the folder listing gave it.
    QString fileName;
    // Counted from 1 over every line of the file.
    int lineNumber = 0;
    // Byte offset of the line in the file (for a Base64 template: in its decoded
    // form) plus the character index of the first include word; -1 without one.
    qint64 position = -1;
    // The decoded line, trimmed.
    QString lineText;
};
Q_DECLARE_TYPEINFO(SearchResult, Q_MOVABLE_TYPE);

// The words of a search text: split at single blanks, empty parts and repeats dropped.
QStringList splitSearchWords(const QString &text);

// The folder-wide text search, apart from any widget. run() blocks; the files
// are read on worker threads, each in its own encoding: a UTF-8 mark or valid
// UTF-8 gives UTF-8, a UTF-16 mark UTF-16, anything else the fallback codec.
// Templates (".tsm") are UTF-8; one that is not well-formed XML is taken as
// Base64 and searched in its decoded form. Files with NUL bytes near their
// start are binary and skipped, unless they are UTF-16.
class FolderSearch
{
public:
    FolderSearch();
    ~FolderSearch();
    FolderSearch(const FolderSearch &) = delete;
    FolderSearch &operator=(const FolderSearch &) = delete;

    // The regular files below the folder (sub-folders included, hidden entries
    // and linked folders left out) whose names match one of the wildcard
    // patterns, letter case ignored.
    void setFolder(const QString &folder, const QStringList &namePatterns);
    // Or exactly these files, in this order.
    void setFiles(const QStringList &files);
    void setWords(const QStringList &includeWords, const QStringList &excludeWords);
    // "GB18030" (the default), "UTF-8" (GB18030 after it), "UTF-16", or another codec name.
    void setFallbackEncoding(const QString &codecName);
    // 0: one per processor, at most eight.
    void setThreadCount(int count);

    // Lists and searches; returns when done or cancelled.
    void run();
    // From any thread; run() returns soon after, with what was found until then.
    void cancel();
    bool isCancelled() const;

    // Progress, readable from any thread while run() works: the number of
    // files (-1 while the folder is being listed) and of files finished.
    int fileCount() const;
    int filesDone() const;

    // After run(): the hits in file order, then line order.
    QVector<SearchResult> takeResults();
    // After run(): listed files that could not be opened or read.
    QStringList unreadableFiles() const;
    // After run(): every listed file, in the order the folder listing gave them.
    QStringList listedFiles() const;

    // The search's state, shared with its line scanners.
    struct Private;

private:
    std::unique_ptr<Private> d;
};

#endif
