#!/usr/bin/env python3
"""Checks the shipped writing material in a data folder.

- every .tsm parses as plain XML: root template with title, entry elements with
  title, content leaves holding text, nothing else;
- every "[name]" citation names an existing atom template, no atom cites itself
  through others, and no "[" stands in a content other than as a citation;
- every placeholder marker of a template, its atoms included, belongs to the
  table that fills it for that template;
- an atom split by gender (name ending in 男 or 女) holds no pronoun of the
  other gender, every atom of the split list has both variants, any other atom
  (story arcs aside) holds no gendered pronoun at all, and a template
  describing a woman or a man cites no atom of the other gender, directly or
  through other atoms;
- every product of the advertisement list falls in a product class with its
  own detail lists;
- every template holds at least twice the contents of its first release
  (material/first_release_counts.tsv), its gender variants and arcs counted;
- every template the generator catalogue names, every word list the forms read,
  the atom catalogue, the utilities template and List.txt exist and are usable.

Usage: check_templates.py <data folder>; exits 1 and lists the faults otherwise.
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

CITATION = re.compile(r"\[[A-Za-z0-9|\u4e00-\u9fa5]+\]")
MARKER = re.compile(r"__[A-Z0-9_]+?__")

NOVEL_CODES = ("标题 美女 帅哥 职业 装束 爱好 特长 道具 兵器 宠物 经历 秘密 个性 恋人 伤病 "
               "思想 愿望 误会 对手 配角 习惯 死亡 语言 恋爱 关系 景观 自建语段 打斗 场景 台词 "
               "巧合 情绪 都市言情 武侠 冒险 复仇 爱情 励志 商战 职场 人物设计 故事设计 悬疑 "
               "校园爱情 科幻 宫斗 童话").split()
NOVEL_SLOTS = "梗概 开头 搭讪 对话 相爱 人物 故事 战争".split()
AT_ONCE = ("情书 新闻 政治 党务 外交 工业 经济 农业 文化 教育 公益 民族 宗教 防灾 环保 "
           "日记 散文 书信").split()
NEWS = "国际新闻 国内新闻 文化新闻 娱乐新闻 体育新闻 科技新闻 房产新闻 汽车新闻".split()
ADS = "广告 服装 保健 美容 旅游 餐饮 食品".split()
NAMES = "男名 女名 称谓 地名 机构 媒体名称 外星 人名".split()
USER = "自定义广告 自定义新闻 自定义公文 自定义梗概 自定义章节 自定义语段".split()
FINALS = ("a=a-ia-ua ai=ai-uai an=an-ian-uan ang=ang-iang-uang ao=ao-iao e=e-ie-ue ei=ei-ui "
          "en=en eng=eng er=er i=i in=in ing=ing o=o-uo ong=ong-iong ou=ou-iu u=u-v un=un").split()

# Pronouns of each gender, and the words that hold one without meaning a person.
PRONOUN = {"男": "他", "女": "她"}
NOT_PRONOUN = re.compile("其他|吉他|他乡|他国|他人|他日|他们|她们|利他|排他")
# Atoms that speak of a person, each written as a 男 and a 女 variant; the
# unsplit name, where it stays, holds only lines that fit either.
SPLIT_ATOMS = "描写眼睛 描写笑容 描写动作 描写心理 描写外貌 描写声音 描写打斗".split()
# Story arcs tell of named characters and carry their pronouns.
ARC_MARK = "弧"
# Templates whose subject is one gender, by the atom ending they may not cite.
GENDERED_TEMPLATES = {"Templates/美女.tsm": "男", "Templates/帅哥.tsm": "女",
                      "Templates/人物设计.tsm": "女"}

NOVEL_LISTS = "男人名 女人名 人名 职业 特长 弱点 习惯 目标 道具 兵器 场景 行业 动物 地区 交通工具 通讯工具".split()
AD_LISTS = ("网址 男主人公 男主人公职业 年龄 女主人公 女主人公职业 场景 产品名 品牌名 生产商 "
            "销售商 价格 产品优点 产品属性 产品原理 材料 工艺 媒体 专家 机构 荣誉 适应症状 "
            "适应人群 时间 销售地 原产地 关键词 顾客姓名").split()

PRODUCT_DETAILS = "产品优点 产品属性 产品原理 材料 工艺 专家 适应症状 适应人群".split()

AD_MARKERS = {"__%s__" % m for m in (
    "ADVERTISEMENT_URL PRODUCT_NAME BRAND_NAME MANUFACTURE_NAME DISTRIBUTOR_NAME PRICE_VALUE "
    "MEDIA_NAME ADMINISTRATOR_NAME EXPERT_NAME PRIZE_NAME ADAPT_NAME ADAPT_PEOPLE_NAME TIME_VALUE "
    "SALE_PLACE_NAME MADE_PLACE_NAME MERIT_NAME PROPERTY_NAME THEORY_NAME MATERIAL_NAME "
    "PROCESS_NAME KEYWORD1_NAME KEYWORD2_NAME KEYWORD3_NAME KEYWORD4_NAME CUSTOMER1_NAME "
    "CUSTOMER2_NAME CUSTOMER3_NAME").split()}
SOFT_MARKERS = AD_MARKERS | {"__%s__" % m for m in (
    "MAN1_NAME MAN1_OCCUPATION MAN1_AGE WOMAN1_NAME WOMAN1_OCCUPATION WOMAN1_AGE "
    "SCENE1_NAME SCENE2_NAME").split()}
NOVEL_MARKERS = set()
for person in ("MAN1", "WOMAN1", "OPPONENT1", "OPPONENT2", "OPPONENT3"):
    NOVEL_MARKERS.add("__%s_NAME__" % person)
    for word in "OCCUPATION CHARACTER DEFECT HABIT BEHAVIOR PROPS WEAPON".split():
        NOVEL_MARKERS.add("__%s_%s1_NAME__" % (person, word))
for n in range(1, 5):
    NOVEL_MARKERS.add("__MALE_SUPPORT_ROLE%d_NAME__" % n)
    NOVEL_MARKERS.add("__FEMALE_SUPPORT_ROLE%d_NAME__" % n)
    for word in "REGION SCENE INDUSTRY ANIMAL VEHICLE".split():
        NOVEL_MARKERS.add("__%s%d_NAME__" % (word, n))
    NOVEL_MARKERS.add("__COMMUNICATION%d_TOOL_NAME__" % n)


def required_templates():
    names = NOVEL_CODES + NOVEL_SLOTS + AT_ONCE + ADS + ["软文", "诗歌"] + NAMES + USER
    paths = ["Templates/%s.tsm" % n for n in names]
    paths += ["Templates/新闻/%s.tsm" % n for n in NEWS]
    paths += ["Templates/诗歌/诗歌%s.tsm" % f.upper() for f in FINALS]
    paths += ["Templates/Atom/原子模板库.tsm", "Templates/Atom/常用工具.tsm"]
    return paths


class Checker:
    def __init__(self, data):
        self.data = data
        self.faults = []
        self.cache = {}

    def fault(self, text):
        self.faults.append(text)

    def load(self, rel):
        """Returns the entries of a template as lists of content texts, or None."""
        if rel in self.cache:
            return self.cache[rel]
        result = None
        full = os.path.join(self.data, rel)
        try:
            with open(full, "rb") as f:
                head = f.read(5)
            if head != b"<?xml":
                self.fault(rel + ": does not begin with the XML declaration")
            root = ET.parse(full).getroot()
        except (OSError, ET.ParseError) as e:
            self.fault("%s: %s" % (rel, e))
            self.cache[rel] = None
            return None
        if root.tag != "template" or "title" not in root.attrib:
            self.fault(rel + ": root is not a titled template")
        result = []
        for element in root.iter():
            if element is root:
                continue
            if element.tag == "entry":
                if "title" not in element.attrib:
                    self.fault(rel + ": entry without title")
                contents = []
                for child in element:
                    if child.tag == "content":
                        if len(child):
                            self.fault(rel + ": content with nested elements")
                        text = child.text or ""
                        if not text.strip():
                            self.fault(rel + ": empty content in entry " + element.get("title", ""))
                        contents.append(text)
                    elif child.tag == "entry":
                        self.fault(rel + ": nested entry " + child.get("title", ""))
                    else:
                        self.fault(rel + ": unexpected element " + child.tag)
                result.append(contents)
            elif element.tag != "content":
                self.fault(rel + ": unexpected element " + element.tag)
        self.cache[rel] = result
        return result

    def check_texts(self, rel, entries):
        for contents in entries:
            seen = set()
            for text in contents:
                if text in seen:
                    self.fault("%s: content listed twice in one entry: %s" % (rel, text))
                seen.add(text)
            for text in contents:
                rest = CITATION.sub("", text)
                if "[" in rest or "]" in rest:
                    self.fault("%s: bracket that is no citation: %s" % (rel, text))
                if "<" in text or "&" in text:
                    self.fault("%s: markup character in: %s" % (rel, text))
                for m in CITATION.findall(text):
                    atom = "Templates/Atom/%s.tsm" % m[1:-1]
                    if not os.path.isfile(os.path.join(self.data, atom)):
                        self.fault("%s: citation %s has no atom file" % (rel, m))
                # Each citation becomes a paragraph of its own in a document, so
                # outside the title generator a citation stands alone in its content.
                inline_ok = rel == "Templates/标题.tsm" or rel.startswith("Templates/Atom/标题")
                if CITATION.search(text) and not inline_ok and not CITATION.fullmatch(text.strip()):
                    self.fault("%s: citation inside a sentence: %s" % (rel, text))

    def reach(self, rel, stack=()):
        """Markers reachable from a template through its atoms; reports cycles."""
        if rel in stack:
            self.fault("atom cycle: " + " -> ".join(stack + (rel,)))
            return set()
        entries = self.load(rel) or []
        markers = set()
        for contents in entries:
            for text in contents:
                markers.update(MARKER.findall(text))
                for m in CITATION.findall(text):
                    atom = "Templates/Atom/%s.tsm" % m[1:-1]
                    if os.path.isfile(os.path.join(self.data, atom)):
                        markers |= self.reach(atom, stack + (rel,))
        return markers

    def cited_atoms(self, rel, seen):
        for contents in self.load(rel) or []:
            for text in contents:
                for m in CITATION.findall(text):
                    atom = "Templates/Atom/%s.tsm" % m[1:-1]
                    if atom not in seen and os.path.isfile(os.path.join(self.data, atom)):
                        seen.add(atom)
                        self.cited_atoms(atom, seen)
        return seen

    def check_gender(self, all_tsm):
        for name in SPLIT_ATOMS:
            for ending in PRONOUN:
                if "Templates/Atom/%s%s.tsm" % (name, ending) not in all_tsm:
                    self.fault("split atom %s has no %s variant" % (name, ending))
        for rel in sorted(all_tsm):
            name = os.path.basename(rel)[:-4]
            if not rel.startswith("Templates/Atom/"):
                continue
            if name[-1:] in PRONOUN:
                banned = [PRONOUN["女" if name.endswith("男") else "男"]]
                why = "in an atom of the other gender"
            elif ARC_MARK not in name:
                banned = list(PRONOUN.values())
                why = "in an atom for either gender"
            else:
                continue
            for contents in self.load(rel) or []:
                for text in contents:
                    rest = NOT_PRONOUN.sub("", text)
                    for pronoun in banned:
                        if pronoun in rest:
                            self.fault("%s: pronoun %s %s: %s" % (rel, pronoun, why, text))
        for rel, banned in sorted(GENDERED_TEMPLATES.items()):
            for atom in sorted(self.cited_atoms(rel, set())):
                if os.path.basename(atom)[:-4].endswith(banned):
                    self.fault("%s: cites the atom %s of the other gender" % (rel, atom))

    def check_amount(self, all_tsm):
        """Every template holds at least twice its first release's contents,
        counting the atoms that carry its name with a gender or arc suffix."""
        path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "material",
                            "first_release_counts.tsv")
        try:
            with open(path, encoding="utf-8") as f:
                rows = [l.rstrip("\n").split("\t") for l in f if l.strip() and not l.startswith("#")]
        except OSError as e:
            self.fault("first release counts: %s" % e)
            return
        present = set(all_tsm)
        for name, first in rows:
            rel = "Templates/" + name
            if rel not in present:
                self.fault(rel + ": missing, it had %s contents" % first)
                continue
            own = re.compile("Templates/Atom/%s(男|女|%s.+)\\.tsm"
                             % (re.escape(os.path.basename(rel)[:-4]), ARC_MARK))
            parts = {rel} | {r for r in present if own.fullmatch(r)}
            count = sum(len(c) for r in parts for c in (self.load(r) or []))
            if count < 2 * int(first):
                self.fault("%s: %d contents, fewer than twice the first release's %s" % (rel, count, first))

    def run(self):
        all_tsm = []
        for folder, _, files in os.walk(self.data):
            for name in files:
                if name.endswith(".tsm"):
                    all_tsm.append(os.path.relpath(os.path.join(folder, name), self.data))
        for rel in sorted(all_tsm):
            entries = self.load(rel)
            if entries is None:
                continue
            if not any(entries):
                self.fault(rel + ": no content at all")
            self.check_texts(rel, entries)
        for rel in required_templates():
            if not os.path.isfile(os.path.join(self.data, rel)):
                self.fault("missing template " + rel)
        # Placeholder tables by template.
        for rel in sorted(all_tsm):
            if rel.startswith("Templates/Atom/") and not rel.endswith("常用工具.tsm"):
                continue
            base = os.path.basename(rel)[:-4]
            if rel == "Templates/软文.tsm":
                table = SOFT_MARKERS
            elif rel.count("/") == 1 and base in ADS:
                table = AD_MARKERS
            elif rel.count("/") == 1 and base in NAMES[:7]:
                table = set()   # the name generator fills no placeholder
            else:
                table = NOVEL_MARKERS
            for m in sorted(self.reach(rel) - table):
                self.fault("%s: marker %s is not filled for this template" % (rel, m))
        # Atom cycles, also among atoms no template cites.
        for rel in sorted(all_tsm):
            if rel.startswith("Templates/Atom/"):
                self.reach(rel)
        self.check_gender(all_tsm)
        self.check_amount(all_tsm)
        # Catalogue and menu list.
        atoms = {n[:-4] for n in os.listdir(os.path.join(self.data, "Templates/Atom"))
                 if n.endswith(".tsm")} - {"原子模板库", "常用工具"}
        toc = self.load("Templates/Atom/原子模板库.tsm") or []
        listed = {t[1:-1] for contents in toc for t in contents if CITATION.fullmatch(t)}
        for name in sorted(atoms - listed):
            self.fault("atom %s is not in the catalogue" % name)
        try:
            with open(os.path.join(self.data, "Templates/Atom/List.txt"), encoding="utf-8") as f:
                for line in f:
                    fields = line.strip("\n").split(" ")
                    fields = [x for x in fields if x]
                    if len(fields) != 2 or "\t" in line:
                        self.fault("List.txt: bad line " + line.strip())
                    elif fields[0] not in atoms:
                        self.fault("List.txt: no atom " + fields[0])
        except OSError as e:
            self.fault("List.txt: %s" % e)
        # Poem templates draw from their first entry.
        for f in FINALS:
            rel = "Templates/诗歌/诗歌%s.tsm" % f.upper()
            entries = self.load(rel) if os.path.isfile(os.path.join(self.data, rel)) else None
            if entries is not None and (not entries or not entries[0]):
                self.fault(rel + ": first entry has no line")
        # Name templates: the parts the name form sets must be there.
        for name, parts in (("男名", 3), ("女名", 3), ("称谓", 2), ("地名", 2), ("机构", 3),
                            ("媒体名称", 3), ("外星", 5)):
            entries = self.load("Templates/%s.tsm" % name) or []
            if len(entries) < parts or not all(entries[:parts]):
                self.fault("Templates/%s.tsm: needs %d filled entries" % (name, parts))
        # Word lists.
        for folder, names in (("List", NOVEL_LISTS), ("List/广告", AD_LISTS)):
            for n in names:
                path = os.path.join(self.data, folder, n + ".txt")
                try:
                    with open(path, encoding="utf-8") as f:
                        lines = [x for x in f.read().split("\n") if x.strip()]
                    if not lines:
                        self.fault("%s/%s.txt: empty" % (folder, n))
                except OSError:
                    self.fault("missing word list %s/%s.txt" % (folder, n))
        self.check_product_classes()
        return list(dict.fromkeys(self.faults))

    def check_product_classes(self):
        """Every listed product falls in a class, and each class has its details."""
        folder = os.path.join(self.data, "List/广告")
        try:
            with open(os.path.join(folder, "产品类别.txt"), encoding="utf-8") as f:
                classes = [line.split() for line in f if line.split()]
            with open(os.path.join(folder, "产品名.txt"), encoding="utf-8") as f:
                products = [line.strip() for line in f if line.strip()]
        except OSError as e:
            self.fault("product classes: %s" % e)
            return
        for product in products:
            if not any(w in product for c in classes for w in c[1:]):
                self.fault("产品名.txt: %s falls in no product class" % product)
        for c in classes:
            for name in PRODUCT_DETAILS:
                path = os.path.join(folder, "类别", c[0], name + ".txt")
                if not os.path.isfile(path) or not open(path, encoding="utf-8").read().strip():
                    self.fault("product class %s: no list %s" % (c[0], name))


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: check_templates.py <data folder>")
    faults = Checker(sys.argv[1]).run()
    for f in faults:
        print(f)
    print("%d faults" % len(faults))
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
