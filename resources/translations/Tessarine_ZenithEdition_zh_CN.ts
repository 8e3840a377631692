<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>正在启动，请稍后...</source>
        <translation>正在启动，请稍后...</translation>
    </message>
</context>
</TS>
