<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AccountInformationDialog</name>
    <message>
        <source>账户信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用户名:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>账户等级:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>此等级起止时间:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重置密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用户ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>性别:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>生日:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>年龄:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>星座:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>邮件地址:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QQ:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>微信:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>注册时间:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>作龄:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>技术支持</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnalysisRun</name>
    <message>
        <source>脚本运行失败, 退出码: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法启动脚本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>脚本运行超时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>脚本异常终止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法创建临时文件: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AutoGenInputDialog</name>
    <message>
        <source>自动生成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主配角信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>男主人公</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>人名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>职业</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>特长</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>弱点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>习惯</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>目标</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>道具</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>兵器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>女主人公</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>男配角</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>男配角1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>男配角2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>男配角3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>男配角4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>女配角</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>女配角1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>女配角2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>女配角3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>女配角4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>对手信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>对手1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>对手2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>对手3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>其他信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>场景</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>场景1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>场景2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>场景3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>场景4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>行业</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>行业1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>行业2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>行业3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>行业4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>动物</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>动物1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>动物2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>动物3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>动物4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>地区</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>地区1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>地区2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>地区3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>地区4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>交通工具</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>交通工具1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>交通工具2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>交通工具3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>交通工具4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通讯工具</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通讯工具1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通讯工具2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通讯工具3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通讯工具4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>路径</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.txt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>生成个数:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>在此选择或输入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h2 style=&quot;margin-top:0px; margin-bottom:4px;&quot;&gt;说明&lt;/h2&gt;&lt;p style=&quot;margin:0px;&quot;&gt;1、生成结果，与你的填写有直接关系，请尽可能在认真思考后填写；&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;2、个别不需要的项目可以不填；&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;3、生成文字不可直接发表，请按照需要认真修改。&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AutoGenInputDialog4Advertisement</name>
    <message>
        <source>广告自动生成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>产品基本信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>产品名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>品牌名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>生产商</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>销售商</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>价格</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>产品优点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>产品性能</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>产品原理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>材料</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工艺</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>广告基本信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>媒体</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>专家</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>机构</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>荣誉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>适应症状</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>适应人群</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>销售地</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>原产地</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关键词</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关键词1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关键词2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关键词3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关键词4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>顾客信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>顾客1姓名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>顾客2姓名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>顾客3姓名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>批量生成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>路径:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件名:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.txt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>生成个数:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;说明&lt;/h3&gt;&lt;p&gt;1、生成结果，与你的填写有直接关系，请尽可能在认真思考后填写；&lt;/p&gt;&lt;p&gt;2、生成文字不可直接发表，请按照需要认真修改。&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AutoGenInputDialog4AdvertisementSoft</name>
    <message>
        <source>软文自动生成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主人公和场景</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>男主人公</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>男主人公职业</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>男主人公年龄</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>女主人公</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>女主人公职业</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>女主人公年龄</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>场景1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>场景2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>广告基本信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>媒体</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>专家</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>机构</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>荣誉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>适应症状</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>适应人群</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>销售地</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>原产地</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>产品基本信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>产品名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>品牌名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>生产商</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>销售商</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>价格</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>产品优点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>产品性能</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>产品原理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>材料</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工艺</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关键词</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关键词1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关键词2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关键词3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关键词4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>顾客信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>顾客1姓名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>顾客2姓名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>顾客3姓名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>路径</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.txt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>生成个数:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;说明&lt;/h3&gt;&lt;p&gt;1、生成结果，与你的填写有直接关系，请尽可能在认真思考后填写；&lt;/p&gt;&lt;p&gt;2、生成文字不可直接发表，请按照需要认真修改。&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AutoGenNameDialog</name>
    <message>
        <source>生成个数:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第一部分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第二部分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第三部分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第四部分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第五部分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>随机</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>两字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>固定为:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>随机 (可能为空)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AutoGenTab</name>
    <message>
        <source>语段模板输入错误! 自建模板不能为空，语段模板文件名必须以 .tsm 结尾!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>只显示图标</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>只显示文字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文字在图标右侧 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文字在图标下方</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工具栏样式: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BuildSystemInfoDialog</name>
    <message>
        <source>构建系统信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>构建时间:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未知</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编译器:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>硬件:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>操作系统:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>哈希值:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>重置密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前密码:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新密码:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确认新密码:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChapterTab</name>
    <message>
        <source>章节模板输入错误! 自建模板不能为空，章节模板文件名必须以 .tsm 结尾!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CharEvaluateDialog</name>
    <message>
        <source>单字级测评</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>统计目标</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择目录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图表类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>饼图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>柱状图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图标信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图标尺寸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>只显示前</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高频字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>包括非中文字符</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Codes</name>
    <message>
        <source>成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法找到当前文档窗口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件另存为被取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>以空文件名保存模板文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开模板文件失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据库没有表存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据库里不存在指定的表名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据库表的列数不匹配</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>模板不存在或格式错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>非唯一实例</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未知错误</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DatabaseTemplateSelectionDialog</name>
    <message>
        <source>选择数据库模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>定位原子模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>模板名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>模板列表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新建模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重命名模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>从模板(.tsm)文件导入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 / 共: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定删除表 %1 吗?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未知错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查询数据库失败: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, 错误信息: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>模板名称不能为空!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>模板名称不能含有空字符!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>模板名称不能以 sqlite_ 开头: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已有同名的模板: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DomParser</name>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在解析模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在准备...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在处理模板条目 %1, 共 %2...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditorTab</name>
    <message>
        <source>自动换行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高亮显示当前行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高亮显示当前段落</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高亮显示自动生成内容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系统默认字体</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>倍</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>固定值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字体</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>行距</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编辑区背景颜色/图片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jpg 文件 (*.jpg);;png 文件 (*.png);;bmp 文件 (*.bmp);;所有文件 (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>警告</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法读取图片文件: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Embellish</name>
    <message>
        <source>错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未知数据库类型: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 错误: 无法找到数据库文件: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 错误: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未知错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
 错误信息: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmbellishRun</name>
    <message>
        <source>标记扩写 %1 处</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>标记反义词 %1 处</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本次检查发现错误及疑点共 %1 处</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本次检查发现错误及疑点共 %1 处, 其中
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>黑名单检出 %1 处,
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>白名单检出 %1 处.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>标记高频词 %1 处</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>标记近义词 %1 处</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>标记 %1 处</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1秒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1分钟</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1小时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1天</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>原文 &gt;&gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>润色 &gt;&gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmbellishTab</name>
    <message>
        <source>启用近义词传递(比如: A = B, B = C, 所以 A = C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最长同义词匹配</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分词时把阿拉伯数字当作符号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分词时把字母当作符号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>详细显示润色前后的内容 (调试模式)。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>润色时近义词最大长度(越长越精确, 越短速度越快)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilePropertyDialog</name>
    <message>
        <source>文件属性</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件名:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件类型:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开方式:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>位置:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>大小:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>创建:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修改:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>访问:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>属性:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>只读</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>隐藏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存档</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 属性</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>快捷方式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1字节 (%2字节)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未知</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FindReplaceDialogEx</name>
    <message>
        <source>查找&amp;替换</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查找</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查找:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>替换:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>区分大小写</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>反向搜索</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回到文件头/尾部继续搜索(&amp;p)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正则表达式 (鼠标悬停此处获得更多帮助信息)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>匹配: 0 个</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>替换</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全部替换</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>匹配结果: %1 个</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>符号    解释                       例如</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|         或                          大|小    : 匹配“大”或“小”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[^xyz] 排除型字符集合        [^走]狗: 匹配所有的x狗，但不包括&quot;走狗&quot;和&quot;狗&quot;开头的行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>\d       匹配一个阿拉伯数字  \d        : 等价于[0-9]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>()        匹配分割括弧</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>配合使用:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(牧羊|哈巴)(犬|狗)   匹配前一个括号里的一个词 + 狗或犬, 依次是：牧羊犬 牧羊狗 哈巴犬 哈巴狗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更多帮助请网上搜索正则表达式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>注: 正则表达式是极其复杂的(概念)标准，且每个实现的标准都不一定完善，彼此不完全兼容，因此如果您</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发现此处使用的的正则表达式不够完善，除非特别严重，否则不提供额外的技术支持和软件改进.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrequencyChart</name>
    <message>
        <source>字频: %</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralTab</name>
    <message>
        <source>显示状态栏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>状态栏里显示日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>状态栏里显示时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示每日一贴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示Tessarine推广标签</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示校对结果对话框</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主程序字号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主程序语言</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GenerationDriver</name>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件名不能包含“/”或“..”: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请选择空目录，或输入不存在的目录，系统会自动为您创建。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GenerationEngine</name>
    <message>
        <source> 未找到或格式错误!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>原子模板 %1 嵌套超过 %2 层(可能引用了自身)，生成已停止!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>原子模板 %1 展开的段落超过 %2 段，生成已停止!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 已存在，不能覆盖!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 写入失败: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListWidget</name>
    <message>
        <source>前置修饰</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>后置修饰</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>替换</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>前置修饰: %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>后置修饰: %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>替换: %1 -&gt; %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开原子模板: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用本条目生成</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogTab</name>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>后台屏幕</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件 + 后台屏幕</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>信息 (4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>致命 (3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>严重 (2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>警告 (1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>调试 (0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开日志文件夹</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日志打印到:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请谨慎开启! 日志不会自动清除, 需定期手动清除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日志等级:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请谨慎选择! 等级越低, 信息越多.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日志文件夹:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>登录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>服务器地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>注册</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>帐号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记住帐号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>找回密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有可用的系统密钥存储服务(如GNOME密钥环或KWallet), 无法安全地保存密码, 因此不能记住帐号。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>统计目录字频</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>统计当前字频</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全模式分词</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前文件分词</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分词(全模式)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>统计当前词频</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>统计目录词频</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前文件词性标注</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>根据指定词性高亮标注</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>生成词云</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessarine自动写作软件(Zenith版)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示/隐藏工具栏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工具栏图标尺寸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示符号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    !!! 您当前系统设置为超级用户，请谨慎使用 !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>!!! 警告 !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>您当前系统设置为超级用户(SuperUser), 以下预览/测试功能可见，请谨慎使用!
1, 主界面状态栏里的推广条.
2, 文件 -&gt; 文件属性.
3, 编辑 -&gt; 首选项Ex.
4, 主菜单右首 -&gt; 账户.
5, 工具 -&gt; 崩溃测试.
6, 帮助 -&gt; 系统信息.
7, 帮助 -&gt; 插件管理.
8, 帮助 -&gt; 构建系统信息.
9, 帮助 -&gt; 显示为超级用户增加的功能.

内部功能和设置方式，请勿外传!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>警告!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确认要退出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>吗?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不再提示！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示空格和制表符</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示回车和换行符</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编辑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>词典</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>搜索</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>格式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字体</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>语段</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>常规尺寸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>小图标</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>大图标</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关于</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>实时显示运行日志</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>此项测试有可能耗时很久，且导致系统极慢，甚至崩溃，请保存好所有文档，然后继续, 您确定继续吗?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最近打开文档(&amp;R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清空最近打开文档列表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>梗概</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自建</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成自建梗概</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>章节</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成自建章节</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>语段(&amp;A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成自建语段</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>格式(&amp;O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粗体</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>斜体</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下划线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>居中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>校正</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>颜色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设为纯文本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查看(&amp;V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>窗口(&amp;W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工具(&amp;T)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>崩溃测试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图灵</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>登录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>登录账户</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>账户信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文档</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>汉语词典</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>成语词典</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>百度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>搜狗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>360搜索</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>必应</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>谷歌</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>维基百科</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字数: 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>切换只读/读写</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>行: 1, 列: 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>准备就绪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>附件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件管理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工作台</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>运行日志输出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>命令输出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新段落</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>键入新段落的内容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>内容不能为空，请重试。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新增子条目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入子条目的内容:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>键入内容为空，请输入内容:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修改当前段落内容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请键入新的内容:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修改模板标题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入新模板标题:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>模板标题不能为空, 请输入模板标题!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表名不能包含空字符, 请重新输入模板标题!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据库里已有同名的表: %1, 请输入其它模板标题!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据库模板改名失败.
表名 = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Error = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有可粘贴的条目: 尚未复制条目, 或复制的条目已被删除、其模板已关闭。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已选择的条目为空, 请选择要编辑的条目。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新条目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请键入新的条目内容：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>内容不能为空。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>内容重复，请重新输入内容。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已选择的条目为空, 请选择要编辑的条目.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修改当前条目内容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无需重新排序,当前顺序已经排序!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>排序完成!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误, 非模板对话框!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有发现重复条目!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 条重复条目被剔除!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>模板名称无效: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>模板文件不存在或模板格式错误!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择模板:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.tsm 文件 (*.tsm);;所有文件 (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.db 文件 (*.db);;所有文件 (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>模板: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>原子模板库更新失败: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>模板文件不存在，或模板格式错误: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>创建模板: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>搜索相似模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>参考提示，改变关键词重新搜索</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据库模板表格未找到:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据库里没有表!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>目前只支持一列或两列的表，当前表格列数为:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新创建的模板尚未保存， 请尽快手工保存，以免数据丢失！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存模板出错，请先选择要保存的模板！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存模板失败, 模板内容不能为空!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>模板保存成功: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存模板错误: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, 原因: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未知模板类型: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, 保存模板失败!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>模板格式错误，请修正焦点所在条目。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SQLite 错误.
表名 = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
数据库里已有表格: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
请先处理该表格，模板未保存。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>模板保存成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>模板另存为</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tsm 文件 (*.tsm);;所有文件 (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>模板保存过程出错!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>模板已经修改，您确定不保存模板直接继续吗?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>模板(&amp;M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最近打开模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清空最近打开模板列表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>原子模板首字母: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 失败!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确认要删除模板内容以及其包含的子项吗？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开文档</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>txt 文件 (*.txt);;tsd 文件 (*.tsd);;所有文件 (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>警告</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开大文件的速度可能会很慢, 确定要继续吗? 
%1的大小为: %2MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文档加载成功, 但含有无法识别的字符 (显示为 �), 请检查编码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文档加载成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文档保存成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>以下模板已被其它程序修改, 是否重新加载?
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>以下文件已被其它程序修改, 是否重新加载?
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; 已经修改，用 %2 编码重新加载将丢失未保存的修改，确定要重新加载吗?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字数: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>行: %1, 列: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (含无法识别的字符)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>读取时有无法识别的字节, 已显示为 �; 保存前请确认编码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正则表达式有误, 未查找也未替换: %1
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查找结束, 未发现: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>到第...个字符</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>指定字符数(%1 - %2): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>到指定行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>指定行数(%1 - %2): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出到</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印文档</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出为.pdf文档</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已导出到 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出为.odt文档</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出为.doc文档</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出到DOC文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已导出到 %1。
此文件是 HTML 格式的文档（不是 Word 97-2003 二进制格式），Word 和 WPS 都能打开它。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>搜索: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网页搜索</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>尚未设置“%1”的网址: 请在设置文件中把 %2 设为它的主机名。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 未找到或格式错误!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先选择模板!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请首先打开需要使用的模板!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>段落太多(最多五个段落)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>组合太多: 共 %1 种组合, 最多 %2 种, 请减少条目后再试!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>待测评文档字符数不能小于: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, 当前文档字符数: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按词性高亮统计</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请指定词性:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>脚本输出不完整, 文档未改动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>词云图片生成失败!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法识别脚本输出, 未生成图表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工作进行中... 第%1行 / 共%2行.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已用时: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>估计总用时: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不再显示此提示框</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未找到对应词条</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始加载...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加载进度: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加载完成!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加载失败!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加载进度: -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已加入书签: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有书签</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新记录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>给&quot;Tessarine&quot;开发团队提bug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发送邮件描述bug的具体信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
操作系统版本: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
软件版本: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
重现bug的具体步骤: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
出现bug时的截图: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
其他说明: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Tessarine&quot;bug汇报</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>操作系统类型及版本:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Tessarine版本:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
我有以下几点建议，希望对Tessarine写作软件的未来有帮助和借鉴:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessarine写作软件用户反馈信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>向你推荐一个好用的软件: Tessarine写作软件.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>希望你也成为Tessarine用户群的一员.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>获取系统信息将需要10秒到1分钟以上时间, 在此期间您将不能使用软件做任何操作, 请问是否继续?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网络错误, 无法检测升级包!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>近义词标记</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>扩写标记</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>反义词标记</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>近义词列表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>反义词列表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>近义词润色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>原子模板润色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一键校对</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>形容词与成语标记</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>敏感词标记</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>去除格式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开光标所在数据库模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开光标所在模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文本分拆为模板条目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>将文本分拆为模板条目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加入为大纲条目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>将所选内容加入为大纲项目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加入为大纲子条目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>将所选内容加入为大纲子条目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加入为内容条目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>将所选内容加入为内容条目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>在原子模板库中搜索</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>在原子模板库中搜索所选内容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>标识为模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>将所选内容标识为模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新建</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新建文档</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系统默认程序打开所在目录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设为只读</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前模板设为只读.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开所在目录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存文档</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>另存为</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文档另存为</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存所有文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成梗概</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开头</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成开头</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>搭讪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成搭讪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>对话</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成对话</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>相爱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成相爱章节</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>人物</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成人物</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>故事</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成故事</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>战争</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成战争</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>情书</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成情书</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>诗歌</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成诗歌</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>人物设计</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成职场设计</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>故事设计</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成故事设计</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>广告</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成广告</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>软文</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成软文</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>服装</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成服装广告</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保健</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成保健广告</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>美容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成美容广告</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>旅游</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成旅游广告</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>餐饮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成餐饮广告</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>食品</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成食品广告</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开数据库模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新建模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>创建新的模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>常用工具</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开常用工具模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>原子模板库</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开原子模板库</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>模板另存为新的名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印预览当前文档</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印当前文档</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>后退</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开上一页面</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>前进</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开下一页面</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>停止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>停止加载当前页面</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重新加载</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重新加载当前页面</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开主页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加入书签</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>将当前页面加入书签</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>书签列表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开书签列表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>将当前文档导出为DOC文档</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出到DOCX文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>将当前文档导出为DOCX文档</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出到PDF文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>将当前文档导出为PDF文档</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出到ODT文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>将当前文档导出为ODT文档</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退出本程序</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件属性</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示文件属性</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>撤销</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>撤销当前文档编辑操作</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重做</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重做当前文档编辑操作</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>剪切</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>剪切当前选定内容到剪贴板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制当前选定内容到剪贴板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粘贴剪贴板内容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粘贴 (纯文本内容)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粘贴剪贴板纯文本内容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粘贴自剪贴板历史</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择剪贴板历史内容粘贴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除选定内容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全选</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全选当前文档内容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前文档设为只读.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动排版</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前文档自动排版，换行变成一行，空行变成换行.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>首选项</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>配置首选项</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭当前活动窗口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭所有</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭所有窗口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭其它窗口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭右侧窗口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭当前分页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭所有分页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭其它</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭其它分页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭右侧分页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>铺开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>铺开所有文档窗口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>层叠</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>层叠所有窗口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下一个</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>移动焦点到下一个窗口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上一个</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>移动焦点到上一个窗口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查找</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查找替换文本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查找下一个</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查找上一个</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>替换</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动换行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>切换换行模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示状态栏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示/隐藏状态栏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高亮显示当前行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高亮显示当前段落</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全屏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全屏显示模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>到第...行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>调试模板(从头开始)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>从头开始自动生成文档框架</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>调试模板(从当前位置开始)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>从当前位置开始自动生成文档框架</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动穷举</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>词语编辑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编辑词语</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>语法/句法 编辑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>语法检查</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>手工校对</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结束校对</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>白名单模式校对</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通过白名单模式进行文本校对</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>黑名单模式校对</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通过黑名单模式进行文本校对</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>黑名单 + 白名单模式校对</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通过黑名单 + 白名单模式进行文本校对</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自定义词校对</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>统计信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>除以零</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>除以零: 非0数字除以0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>段错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>段错误: 尝试修改只读内存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>栈溢出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>栈溢出: 递归无限调用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>缓冲区溢出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>缓冲区溢出: 超过缓冲区能保存的最大数据量的数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>内存泄漏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>内存泄漏: 申请过多的内存(没有及时释放)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>abort异常终止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>abort异常终止: 调用abort函数, 使程序异常终止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>assert断言为否</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>assert断言为否: 调用assert函数, 但是参数为否(false)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>抛异常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>抛异常: 强制抛出一个异常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>释放野指针</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>释放野指针: free(uninitialized pointer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除野指针</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除野指针: delete(uninitialized pointer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>词云</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>搜索文件内容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>首选项Ex (只有界面，没实际功能)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置首选项</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>帮助</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本软件的帮助</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系统信息 (预览: 基本完成, 性能有待优化，细节有待完善)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示详细的系统信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bug汇报</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>给&quot;Tessarine&quot;开发团队发邮件, 提bug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用户反馈</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发送用户反馈给&quot;Tessarine&quot;开发团队</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>推荐给朋友</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>推荐&quot;Tessarine&quot;给亲友</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新闻</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新闻模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>国际新闻</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>国际新闻模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>国内新闻</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>国内新闻模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文化新闻</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文化新闻模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>娱乐新闻</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>娱乐新闻模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体育新闻</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体育新闻模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>科技新闻</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>科技新闻模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>房产新闻</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>房产新闻模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>汽车新闻</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>汽车新闻模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>政治</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>政治模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>党务</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>党务模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外交</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外交模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工业</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工业模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>经济</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>经济模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>农业</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>农业模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文化</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文化模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>教育</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>教育模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>公益</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>公益模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>民族</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>民族模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宗教</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宗教模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>防灾</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>防灾模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>环保</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>环保模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日记</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日记模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>散文</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>散文模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>书信</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>书信模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查看关于信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关于作者</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关于Qt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示关于Qt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示更新记录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检测更新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检测是否有更新版本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>插件管理 (预览: 未完成)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示插件管理对话框</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>构建系统信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示构建系统信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示为超级用户增加的功能</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示显示超级用户增加的功能</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新增条目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>创建新的模板项</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前条目下新增子条目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修改条目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修改当前条目的内容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编辑模板标题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除条目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除当前条目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制条目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制当前条目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粘贴条目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粘贴剪贴板中的条目到当前项</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制选中内容到剪贴板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粘贴剪切板内容为模板条目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除选定条目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除当前打开模板中的选定条目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按音序排列</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按音序排列当前段落下的所有条目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按字数排列</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按字数排列当前段落下的所有条目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>剔除重复条目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>剔除当前段落下的所有重复条目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>美女</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成美女描述</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>标题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成标题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>帅哥</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成帅哥描述</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>职业</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成职业描述</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>装束</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成装束描述</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>爱好</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成爱好描述</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>特长</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成特长描述</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>道具</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成道具描述</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>兵器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成兵器描述</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宠物</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成宠物描述</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>经历</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成经历描述</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>秘密</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成秘密描述</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>个性</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成个性描述</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恋人</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成恋人描述</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>伤病</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成伤病描述</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>思想</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成思想描述</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>愿望</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成愿望描述</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>误会</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成误会描述</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>对手</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成对手描述</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>配角</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成配角描述</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>习惯</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成习惯描述</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>死亡</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成死亡描述</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>语言</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成语言描述</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>武侠</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>武侠模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>都市言情</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>都市言情模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>冒险</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>冒险模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复仇</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复仇模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恋爱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成恋爱描述</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>爱情</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>爱情模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>励志</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>励志模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>商战</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>商战模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>职场</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>职场模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>悬疑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>悬疑模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>校园爱情</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>校园爱情模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>科幻</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>科幻模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宫斗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宫斗模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>童话</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>童话模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关系</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成关系描述</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>景观</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成景观描述</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打斗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成打斗描述</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>场景</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成场景描述</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>台词</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成台词描述</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>巧合</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成巧合描述</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>情感</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成情感描述</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>男名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>批量起男名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>女名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>批量起女名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>称谓</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>批量生成称谓</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>地名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>批量起地名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>机构</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成机构名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>媒体</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成媒体名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外星</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成外星名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>灰色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用灰色皮肤</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>黑色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用黑色皮肤</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>红色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用红色皮肤</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>绿色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用绿色皮肤</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用蓝色皮肤</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>紫色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用紫色皮肤</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粉色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用粉色皮肤</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>银色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用银色皮肤</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>黄色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用黄色皮肤</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>模板操作</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开光标下原子模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文档操作</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出为DOC文档</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系统</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>拷贝</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粘贴为纯文本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>窗口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下一个文档窗口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上一个文档窗口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查找和替换</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>视图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>词典查询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>作者</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1&quot;&gt; %2 &lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>软件名称: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>软件版本: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日期: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessarine系列写作软件官网网址:&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未知错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>统计当前文档的字频</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>统计目录里文本文件的字频</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>将当前文档分词</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>统计当前文档的词频</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>统计目录里文本文件的词频</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>标注当前文档每个词的词性</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高亮标注当前文档里指定词性的词</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文本分析</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开网页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法加载网页组件: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MdiChild</name>
    <message>
        <source>读取 %1 失败:
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存 %1 失败:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动保存 %1 失败: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>警告</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; 含有无法识别的字符, 保存后将无法恢复原文, 确定保存吗?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>另存为</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; 含有无法识别的字符, 未自动保存, 请手工保存或另存为</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前文档已被修改，但尚未保存，请尽快指定文件名并保存!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>txt 文件 (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tsd 文件 (*.tsd)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所有文件 (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件: %1 已经存在，确定要覆盖吗?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; 已经修改，是否保存?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前文档为只读模式, 请取消只读模式后再修改!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有备选条目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>剪贴板历史为空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开数据库模板: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开原子模板: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NameBuilder</name>
    <message>
        <source>批量起男名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>批量起女名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成称谓</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>批量起地名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成机构名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成媒体名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成外星名称</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkAccessManager</name>
    <message>
        <source>错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>服务器错误, 错误代码: 0x%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>服务器握手成功。本版本不向服务器发送密码, 账户尚未登录。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>服务器握手失败: 服务器没有提供nonce。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutputDialogEx</name>
    <message>
        <source>输出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>暂停</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清空输出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动滚动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>折行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>只显示最后一个命令的输出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保留最大日志行数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无限制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>继续</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PluginDetailDialog</name>
    <message>
        <source>插件详情</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名称:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件名:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加载状态:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>版本:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日期:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已加载</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未加载</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PluginManager</name>
    <message>
        <source>错误!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加载推广插件失败!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PluginManagerDialog</name>
    <message>
        <source>插件管理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>详细信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加载</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>版本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日期</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PoemConfigDialog</name>
    <message>
        <source>诗歌配置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>标题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>韵母</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>行数</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>通用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编辑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>搜索</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>梗概</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>章节</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>语段</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>润色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日志</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>首选项</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>部分偏好设置修改后, 需要重启程序才能生效!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreferencesDialogEx</name>
    <message>
        <source>首选项</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编辑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>搜索</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>梗概</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>章节</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>语段</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>润色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日志</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主程序字号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主程序语言</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示状态栏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>状态栏里显示日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>状态栏里显示时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示每日一贴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示Tessarine推广标签</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示校对结果对话框</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>模板文件占用空间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本地数据库占用空间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字体</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系统默认字体</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>行距</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(10 - 30)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动换行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高亮显示当前行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高亮显示自动生成内容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编辑区背景颜色/图片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>默认文档格式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动保存文档每</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分钟. (1 - 60)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动保存模板每</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存前备份</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存最近搜索相关信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>个 (0 - 50)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清空搜索历史记录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>功能说明</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前快捷键</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>默认快捷键</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>键值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前选中快捷键</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>录制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color=&quot;red&quot;&gt;快捷键输入有误, 请仔细检查!&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重置所有快捷键</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自建模板列表:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>模板标题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>模板名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工具栏样式:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>只显示图标</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>只显示文字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文字在图标右侧</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文字在图标下方</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>启用近义词传递(比如: A = B, B = C, 所以 A = C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最长同义词匹配</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>润色时近义词最大长度(越长越精确, 越短速度越快)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>详细显示润色前后的内容 (调试模式)。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日志打印到:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>后台屏幕</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件 + 后台屏幕</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请谨慎开启! 日志不会自动清除, 需定期手动清除.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日志等级:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>信息(4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>致命(3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>严重(2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>警告(1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>调试(0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请谨慎选择! 等级越低, 信息越多.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日志文件夹:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开日志文件夹</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动检测更新，每</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>天 (1 - 180)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>正在启动，请稍后...</source>
        <translation>正在启动，请稍后...</translation>
    </message>
    <message>
        <source>简体中文</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>版本: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日期: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>警告!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确认要删除模板内容以及其包含的子项吗？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;O确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;C取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>警告</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前文档为只读模式, 请取消只读模式后再修改!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否自动换行?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>模板标题和模板名必须同时填写</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>模板名只能是模板文件夹里的文件名, 不能含有 &quot;/&quot;、&quot;\&quot; 或 &quot;..&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>模板名必须以 .tsm 结尾</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessarine启动画面</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveTab</name>
    <message>
        <source>txt文件 (纯文本文件)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tsd文件 (Tessarine文档)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存前备份</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>默认文档格式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动保存模板每</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分钟. (1 - 60)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动保存文档每</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>在文件中查找</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>目录:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>浏览</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件名:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(空格分隔)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>包含内容:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不包含内容:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当编码未知时, 尝试使用:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GB18030</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTF-16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Big5-HKSCS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>忽略字符数超出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>到</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>的结果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查找</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>前</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>个结果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>后</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最长: %1字符</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最小值: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最大值: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入要搜索的字符串！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>目录不存在: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在列出文件...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在查找,第%1个文件,共%2个文件...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>行号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>内容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>实际内容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>序号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所选条目另存为原子模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>共查找到%1个结果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, 其中过滤掉%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>个</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, 剩余%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (双击打开相应文件)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; 无法读取%1个文件: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchResultHeader</name>
    <message>
        <source>全选</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchTab</name>
    <message>
        <source>清空搜索历史记录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存最近搜索相关信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>个 (0 - 50)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShortcutsConfigForm</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>功能说明</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前快捷键</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>默认快捷键</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>键值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前选中快捷键</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>录制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color=&quot;red&quot;&gt;快捷键输入有误, 请仔细检查!&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重置所有快捷键</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color=&quot;red&quot;&gt;快捷键 %1 已用于“%2”, 请另选!&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SkeletonTab</name>
    <message>
        <source>自建模板输入错误！自建模板不能为空，自建模板文件名必须以 .tsm 结尾!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>选中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>总共</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>行数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字数(包含空格)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字数(不含空格)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>页数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>统计信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有打开的文档</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemInformationDialog</name>
    <message>
        <source>系统信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提交bug时，请一并提供以下信息, 方便分析和定位问题。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制到剪贴板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在获取系统信息...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>报告生成时间: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>软件名称: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>二进制版本: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>软件版本: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build类型: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compiler版本: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日期: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qt版本: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>buildAbi: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>buildCpuArchitecture: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>currentCpuArchitecture: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kernelVersion: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prettyProductName: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>productType: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>productVersion: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>machineHostName: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>locale: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>applicationFilePath: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>applicationName: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>applicationPid: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>applicationVersion: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>arguments: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>libraryPaths: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>organizationDomain: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>organizationName: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Environment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(命令不存在或无法运行: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(命令超过 %1 毫秒未结束, 已终止)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSFileSystemModel</name>
    <message>
        <source>名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>大小</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修改日期</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TemplateDialog</name>
    <message>
        <source>搜索</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>替换</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>搜索多关键词时，各关键词的组合关系。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上个</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下个</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>替换当前条目下全部</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>替换当前模板下全部</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>多关键词以空格隔开。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>与</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>或</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>以...开头</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>以...结尾</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>二字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>三字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>四字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>四字以上</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全部</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前: %1, 搜索结果: %2, 总共: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前模板是只读模式，如要修改此模板，请取消只读模式！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TemplateListTab</name>
    <message>
        <source>模板标题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>模板名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自建模板列表:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第 %1 行: %2。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextToTemplateDialog</name>
    <message>
        <source>文本分拆为模板条目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>原文:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分割符选项:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全角</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>半角</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分拆结果包含分割符</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>剔除空条目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不区分大小写</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>句号(。.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>逗号(，,)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>问号(？?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>其它1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>其它3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分号(；;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>叹号(！!)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>换行符</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>空格</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>其它2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>其它4:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分拆结果:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点击&quot;确认&quot;后, 分拆后的模板条目加入:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动识别出的一个或多个模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请手动选择要加入的模板， 然后重试！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第一个模板名称之前的 %1 个条目没有加入任何模板。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TreeWidget</name>
    <message>
        <source>复制条目</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>正在检测最新版本，请稍后...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>软件升级</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在下载, 请等待当前下载完成或取消后再检测更新。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>继续升级前请先备份您修改过的模板和其他文档，升级过程会覆盖您修改过的内容。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存临时文件错误:%1:%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下载文件: %1
保存为:%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下载已取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重定向次数过多</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不接受的重定向地址: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>拒绝从https重定向到http: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下载失败: %1。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未知</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检测失败!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检测失败: 无法读取服务器上的版本文件。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请到Tessarine官方网站下载最新版本！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;div&gt;或者直接点击 &quot;软件升级&quot; 按钮&lt;/div&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修复/覆盖安装</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;软件已经是最新版本!&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;当前版本: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发布日期: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最新版本: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发布日期: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>获取升级包地址失败!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升级包校验失败: 服务器没有提供安装包的SHA-256校验值。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升级包校验失败: 服务器没有提供安装包的SHA-256校验值, 未下载安装包。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升级包校验失败: 下载的安装包与服务器公布的SHA-256校验值不符, 已删除。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, 重新打开软件, 即可完成升级。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, 重新打开软件后, 请按系统提示完成软件升级.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最新软件安装包下载完成: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;div&gt;本系统不能直接运行该安装包: 退出Tessarine时将打开安装包所在的文件夹。&lt;/div&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>安装包在下载后被改动, 已删除, 不会打开。请重新检测更新。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessarine退出后，请按照提示完成剩余升级流程，下次启动Tessarine，您将使用更新后的版本。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>安装包所在的文件夹将被打开: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;div&gt;请到Tessarine官方网站下载最新版本！&lt;/div&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateTab</name>
    <message>
        <source>自动检测更新，每</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>天 (1 - 180)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WordCloudDialog</name>
    <message>
        <source>配置词云</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>背景图片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请选择背景图片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件不存在或无法打开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最大字号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最多单词数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>背景颜色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择素材图片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图片文件 (*.png *.jpg *.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WordEvaluateDialog</name>
    <message>
        <source>单词级测评</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>统计目标</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择目录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图表类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>饼图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>柱状图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图标信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图标尺寸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>只显示前</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高频词</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>包含高频虚词</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>包括非中文字符</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>包括一个字构成的词</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>XmlWriter</name>
    <message>
        <source>无效的原子模板名称: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>模板文件不存在或模板格式错误: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存原子模板库失败: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, 原因: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>saveFileSafely</name>
    <message>
        <source>无法保留原文件 %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法保留原文件 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>写入失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法保留备份文件 %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
