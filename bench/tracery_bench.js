// Expands a grammar's origin count times with tracery-grammar and writes one
// UTF-8 file per expansion, as the program's batch mode does; prints the
// milliseconds from reading the grammar to the last file written.
// Usage: node tracery_bench.js grammar.json outDir count moduleFolder
// (moduleFolder holds node_modules/tracery-grammar).
const fs = require('fs');
const path = require('path');

const [grammarFile, outDir, countText, moduleFolder] = process.argv.slice(2);
const tracery = require(path.join(moduleFolder, 'node_modules', 'tracery-grammar'));
const count = parseInt(countText, 10);
const start = process.hrtime.bigint();
const grammar = tracery.createGrammar(JSON.parse(fs.readFileSync(grammarFile, 'utf8')));
fs.mkdirSync(outDir, { recursive: true });
for (let i = 0; i < count; ++i) {
    const text = grammar.flatten('#origin#');
    fs.writeFileSync(path.join(outDir, 'tmp' + String(i).padStart(4, '0') + '.txt'), text + '\n', 'utf8');
}
const ms = Number(process.hrtime.bigint() - start) / 1e6;
console.log(ms.toFixed(1));
