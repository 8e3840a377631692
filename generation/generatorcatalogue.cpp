/*
 * Turns a generator code into the name of its template and the path of its file. The name comes
 * from a table indexed by the code's distance from the first template code, and the path is built
 * from the name.
 */
#include "generation/generatorcatalogue.h"

namespace {

// Template names of the codes 4 to 52, in code order; null: no template.
const char *const templateNames[] = {
    "标题", "美女", "帅哥", "职业", "装束", "爱好", "特长", "道具", "兵器", "宠物",       // 4-13
    "经历", "秘密", "个性", "恋人", "伤病", "思想", "愿望", "误会", "对手", "配角",       // 14-23
    "习惯", "死亡", "语言", "恋爱", "关系", "景观", nullptr, nullptr, "自建语段", "打斗", // 24-33
    "场景", "台词", "巧合", "情绪", "都市言情", "武侠", "冒险", "复仇", "爱情", "励志",   // 34-43
    "商战", "职场", "人物设计", "故事设计", "悬疑", "校园爱情", "科幻", "宫斗", "童话"    // 44-52
};

// 52 - 4 + 1 makes 49 rows. This checks the count only; the order of the rows has to be kept by
// hand.
static_assert(sizeof(templateNames) / sizeof(templateNames[0])
                  == GENERATOR_CODE_LAST_TEMPLATE - GENERATOR_CODE_FIRST_TEMPLATE + 1,
              "one row per template code");

} // namespace

QString generatorTemplateName(int code)
{
    if (code < GENERATOR_CODE_FIRST_TEMPLATE || code > GENERATOR_CODE_LAST_TEMPLATE)
        return QString();
    // Code 5 reads row 1.
    const char *name = templateNames[code - GENERATOR_CODE_FIRST_TEMPLATE];
    return name ? QString::fromUtf8(name) : QString();
}

QString generatorTemplateFile(int code)
{
    const QString name = generatorTemplateName(code);
    // Without the test, code 30 would give "Templates/.tsm".
    return name.isEmpty() ? QString() : QStringLiteral("Templates/") + name + QStringLiteral(".tsm");
}
