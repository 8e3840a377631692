/*
 * Turns numeric codes into text: an error code becomes a translated message, a template type
 * becomes its hex value followed by the name of its constant. Both lookups are plain switches with
 * a default branch, so a value outside the list still yields readable text. No state is kept here;
 * the error messages depend on the translators installed in the application.
 */
#include "app/codes.h"

#include <QCoreApplication>

// Translates at the moment of the call, so a string that a caller keeps does not follow a later
// change of language. The context "Codes" and the Chinese source text together are the lookup key:
// changing either one loses the existing translation, and the source text is shown instead.
QString errorCode2String(int code)
{
    switch (code) {
    case ERROR_CODE_SUCCESS: return QCoreApplication::translate("Codes", "成功");
    case ERROR_CODE_NO_ACTIVE_DOCUMENT: return QCoreApplication::translate("Codes", "无法找到当前文档窗口");
    case ERROR_CODE_SAVE_AS_CANCELLED: return QCoreApplication::translate("Codes", "文件另存为被取消");
    case ERROR_CODE_TEMPLATE_EMPTY_FILE_NAME: return QCoreApplication::translate("Codes", "以空文件名保存模板文件");
    case ERROR_CODE_TEMPLATE_OPEN_FAILED: return QCoreApplication::translate("Codes", "打开模板文件失败");
    case ERROR_CODE_DATABASE_NO_TABLE: return QCoreApplication::translate("Codes", "数据库没有表存在");
    case ERROR_CODE_DATABASE_TABLE_NOT_FOUND: return QCoreApplication::translate("Codes", "数据库里不存在指定的表名");
    case ERROR_CODE_DATABASE_COLUMN_COUNT_MISMATCH: return QCoreApplication::translate("Codes", "数据库表的列数不匹配");
    case ERROR_CODE_TEMPLATE_INVALID: return QCoreApplication::translate("Codes", "模板不存在或格式错误");
    case ERROR_CODE_NOT_SINGLE_INSTANCE: return QCoreApplication::translate("Codes", "非唯一实例");
    default: return QCoreApplication::translate("Codes", "未知错误");
    }
}

// Returns string literals, which live for the whole run and must not be freed. The whole value is
// compared, not single bits.
static const char *templateTypeName(quint32 type)
{
    switch (type) {
    case TEMPLATE_TYPE_NONE: return "TEMPLATE_TYPE_NONE";
    case TEMPLATE_TYPE_TSM_FILE: return "TEMPLATE_TYPE_TSM_FILE";
    case TEMPLATE_TYPE_TSM_FILE_ATOM_TOC: return "TEMPLATE_TYPE_TSM_FILE_ATOM_TOC";
    case TEMPLATE_TYPE_SQLITE_DB_SENSITIVE_WORD: return "TEMPLATE_TYPE_SQLITE_DB_SENSITIVE_WORD";
    case TEMPLATE_TYPE_SQLITE_DB_ADJECTIVE_WORD: return "TEMPLATE_TYPE_SQLITE_DB_ADJECTIVE_WORD";
    case TEMPLATE_TYPE_SQLITE_DB_ANTONYM: return "TEMPLATE_TYPE_SQLITE_DB_ANTONYM";
    case TEMPLATE_TYPE_SQLITE_DB_ATOM: return "TEMPLATE_TYPE_SQLITE_DB_ATOM";
    case TEMPLATE_TYPE_SQLITE_DB_DICTIONARY: return "TEMPLATE_TYPE_SQLITE_DB_DICTIONARY";
    case TEMPLATE_TYPE_SQLITE_DB_SPELLING_BLACK_LIST: return "TEMPLATE_TYPE_SQLITE_DB_SPELLING_BLACK_LIST";
    case TEMPLATE_TYPE_SQLITE_DB_SPELLING_WHITE_LIST: return "TEMPLATE_TYPE_SQLITE_DB_SPELLING_WHITE_LIST";
    case TEMPLATE_TYPE_SQLITE_DB_SPELLING_PUNCTUATION: return "TEMPLATE_TYPE_SQLITE_DB_SPELLING_PUNCTUATION";
    case TEMPLATE_TYPE_SQLITE_DB_HIGH_FREQ_CHARACTER: return "TEMPLATE_TYPE_SQLITE_DB_HIGH_FREQ_CHARACTER";
    case TEMPLATE_TYPE_SQLITE_DB_SPELLING_USER_DEFINED_WORD: return "TEMPLATE_TYPE_SQLITE_DB_SPELLING_USER_DEFINED_WORD";
    case TEMPLATE_TYPE_SQLITE_DB_SYNONYM: return "TEMPLATE_TYPE_SQLITE_DB_SYNONYM";
    case TEMPLATE_TYPE_INVALID: return "TEMPLATE_TYPE_INVALID";
    default: return "TEMPLATE_TYPE_UNKNOWN";
    }
}

// The number is in base 16, lower case and without padding: 26 gives a text starting with "0x1a
// (".
QString templateType2String(quint32 type)
{
    return QStringLiteral("0x%1 (").arg(type, 0, 16) + QLatin1String(templateTypeName(type))
           + QLatin1Char(')');
}
