<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>QObject</name>
    <message>
        <source>正在启动，请稍后...</source>
        <translation>正在啟動，請稍後...</translation>
    </message>
    <message>
        <source>版本: </source>
        <translation>版本: </translation>
    </message>
    <message>
        <source>日期: </source>
        <translation>日期: </translation>
    </message>
    <message>
        <source>简体中文</source>
        <translation>簡體中文</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>繁體中文</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Tessarine自动写作软件(Zenith版)</source>
        <translation>Tessarine自動寫作軟體(Zenith版)</translation>
    </message>
</context>
<context>
    <name>OutputDialogEx</name>
    <message>
        <source>输出</source>
        <translation>輸出</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>清空输出</source>
        <translation>清空輸出</translation>
    </message>
    <message>
        <source>自动滚动</source>
        <translation>自動滾動</translation>
    </message>
    <message>
        <source>折行</source>
        <translation>折行</translation>
    </message>
    <message>
        <source>只显示最后一个命令的输出</source>
        <translation>只顯示最後一個命令的輸出</translation>
    </message>
    <message>
        <source>保留最大日志行数</source>
        <translation>保留最大日誌行數</translation>
    </message>
    <message>
        <source>无限制</source>
        <translation>無限制</translation>
    </message>
</context>
</TS>
