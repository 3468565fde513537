#!/usr/bin/env python3
"""Checks the catalogues of texts (translations/tavrin_*.ts).

check_catalogues.py LUPDATE SOURCE_DIR

Fails, naming the message, when a catalogue
  - lacks a text of the sources (lupdate reads them again into a scratch
    catalogue) or holds one the sources no longer have;
  - has a translation that is unfinished, empty or left over;
  - loses or adds a place marker (%1, %2, ...) or the access key (&) of the
    source text;
  - (English) still shows Chinese characters.
"""

import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

HAN = re.compile('[\u3400-\u9fff\uff00-\uffef\u3000-\u303f]')
MARKER = re.compile(r'%[0-9n]')


def messages(path):
    result = {}
    for context in ET.parse(path).getroot().iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            result[(name, message.findtext('source'))] = message.find('translation')
    return result


def access_keys(text):
    return len(re.findall(r'&(?!&)', text.replace('&&', '')))


def check(path, expected):
    problems = []
    found = messages(path)
    language = ET.parse(path).getroot().get('language', '')
    for key in sorted(set(expected) - set(found)):
        problems.append(f'missing: {key[0]}: {key[1]!r}')
    for key in sorted(set(found) - set(expected)):
        problems.append(f'no longer in the sources: {key[0]}: {key[1]!r}')
    for (context, source), translation in sorted(found.items()):
        where = f'{context}: {source!r}'
        if translation is None or translation.get('type') in ('unfinished', 'vanished', 'obsolete'):
            problems.append(f'unfinished: {where}')
            continue
        # A text counted with %n has one form per plural of the language.
        forms = [form.text or '' for form in translation.findall('numerusform')]
        for text in forms or [translation.text or '']:
            if not text.strip():
                problems.append(f'empty: {where}')
                continue
            if sorted(MARKER.findall(source)) != sorted(MARKER.findall(text)):
                problems.append(f'place markers differ: {where} -> {text!r}')
            if access_keys(source) != access_keys(text):
                problems.append(f'access key differs: {where} -> {text!r}')
            if language.startswith('en') and HAN.search(text):
                problems.append(f'Chinese left in the English text: {where} -> {text!r}')
    return problems


def main():
    lupdate, root = sys.argv[1], sys.argv[2]
    folder = os.path.join(root, 'translations')
    catalogues = sorted(f for f in os.listdir(folder) if re.fullmatch(r'tavrin_.+\.ts', f))
    if not catalogues:
        print('no catalogues in', folder)
        return 1
    with tempfile.TemporaryDirectory() as scratch:
        fresh = os.path.join(scratch, 'fresh.ts')
        subprocess.run([lupdate, '-silent', '-locations', 'none', '-extensions', 'cpp,h',
                        *(os.path.join(root, d) for d in ('core', 'desktop', 'window', 'app')), '-ts', fresh],
                       check=True)
        expected = set(messages(fresh))
    failed = False
    for name in catalogues:
        problems = check(os.path.join(folder, name), expected)
        for problem in problems:
            print(f'{name}: {problem}')
        print(f'{name}: {len(expected)} texts, {"not " if problems else ""}all finished')
        failed = failed or bool(problems)
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
