// Times @node-rs/jieba's cut (HMM off) of a file, once per run; prints the
// seconds of each run on a line.  node nodejieba_cut.js FILE SCRATCH RUNS
const path = require('path');
const fs = require('fs');
const [file, scratch, runs] = process.argv.slice(2);
const { Jieba } = require(path.join(scratch, 'node_modules/@node-rs/jieba'));
const { dict } = require(path.join(scratch, 'node_modules/@node-rs/jieba/dict'));
const jieba = Jieba.withDict(dict);
const text = fs.readFileSync(file, 'utf8');
jieba.cut('预热一下', false);
for (let i = 0; i < Number(runs); i++) {
    const start = process.hrtime.bigint();
    const words = jieba.cut(text, false);
    const seconds = Number(process.hrtime.bigint() - start) / 1e9;
    if (words.length === 0) process.exit(1);
    console.log(seconds.toFixed(4));
}
