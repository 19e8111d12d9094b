#!/usr/bin/env python3
"""Writes page-build.js: what the page needs to know before the program runs.

The page's own texts in every language of the translation sources (their
context "Page"), and the sizes of the files whose download it shows, which a
server that sends them compressed does not tell.

Usage: page_build.py OUTPUT PAGE_DIR TS...
"""
import json
import os
import sys
import xml.etree.ElementTree as ElementTree


def page_texts(path):
    texts = {}
    for context in ElementTree.parse(path).getroot().iter('context'):
        if context.findtext('name') != 'Page':
            continue
        for message in context.iter('message'):
            translation = message.find('translation')
            if translation is not None and translation.text and not translation.get('type'):
                texts[message.findtext('source')] = translation.text
    return texts


def main():
    output, page_dir, sources = sys.argv[1], sys.argv[2], sys.argv[3:]
    texts = {}
    for path in sorted(sources):
        # trisecant_de.ts is German's.
        language = os.path.basename(path)[len('trisecant_'):-len('.ts')]
        texts[language] = page_texts(path)
    sizes = {name: os.path.getsize(os.path.join(page_dir, name)) for name in ['trisecant.wasm']}
    build = json.dumps({'texts': texts, 'sizes': sizes}, ensure_ascii=False, sort_keys=True, indent=1)
    text = ("// Written when the page is built (web/page_build.py): the page's texts\n"
            "// in each language of the program, and the sizes of its files.\n"
            "'use strict';\n\n"
            "// eslint-disable-next-line no-unused-vars\n"
            f"const PageBuild = {build};\n")
    old = open(output, encoding='utf-8').read() if os.path.exists(output) else None
    if text != old:
        with open(output, 'w', encoding='utf-8') as file:
            file.write(text)


main()
