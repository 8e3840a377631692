#!/usr/bin/env bash
# Prepares the marking benchmark: Debian's fortunes-zh and python3-jieba, the
# npm package @node-rs/jieba in a scratch folder outside the repository, and
# the 5 MB corpus.
#   bench/setup_marking.sh [scratch folder]   (default /tmp/tessarine-bench)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
scratch=${1:-/tmp/tessarine-bench}
missing=()
for p in fortunes-zh python3-jieba nodejs npm; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ] && ! command -v npm >/dev/null 2>&1 || [ ${#missing[@]} -gt 0 ] && [[ " ${missing[*]} " != " nodejs npm " ]]; then
    if [ "$(id -u)" -eq 0 ]; then
        apt-get install -y --no-install-recommends "${missing[@]}" || true
    else
        echo "Run as root: apt-get install -y ${missing[*]}"
    fi
fi
mkdir -p "$scratch"
[ -d "$scratch/node_modules/@node-rs/jieba" ] || npm install --silent --prefix "$scratch" @node-rs/jieba@2.0.3
python3 "$here/make_corpus.py" "$scratch/corpus-5MB.txt" 5000000
echo "Run: <build>/bench/bench_marking $scratch/corpus-5MB.txt $scratch [workers]"
