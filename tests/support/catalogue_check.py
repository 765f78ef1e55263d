#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

"""Every text of the template translated in every catalogue, and each translation
keeping what the program fills in or relies on ("{}", a closing line break).

  catalogue_check.py TEMPLATE.pot CATALOGUE.po...

Lists, catalogue by catalogue, each text that is missing, untranslated, fuzzy
or broken, and exits 1 when there is any; po/update.sh brings new texts in."""
import ast
import os
import sys


def entries(path):
    """The catalogue's entries as (msgid, msgstr, fuzzy), obsolete ones left out."""
    found, current, field, fuzzy = [], {}, None, False

    def finish():
        nonlocal current, fuzzy
        if 'msgid' in current:
            found.append((current['msgid'], current.get('msgstr', ''), fuzzy))
        current, fuzzy = {}, False

    with open(path, encoding='utf-8') as f:
        for line in f:
            line = line.strip()
            if not line:
                finish()
                field = None
            elif line.startswith('#,') and 'fuzzy' in line:
                fuzzy = True
            elif line.startswith('#'):
                continue
            elif line.startswith('msgid ') or line.startswith('msgstr '):
                if line.startswith('msgid ') and 'msgid' in current:
                    finish()
                field, _, text = line.partition(' ')
                current[field] = ast.literal_eval(text)
            elif line.startswith('"') and field:
                current[field] += ast.literal_eval(line)
    finish()
    return [entry for entry in found if entry[0]]


def problems(template, catalogue):
    translated = {msgid: (msgstr, fuzzy) for msgid, msgstr, fuzzy in entries(catalogue)}
    for msgid, _, _ in entries(template):
        msgstr, fuzzy = translated.get(msgid, ('', False))
        if not msgstr:
            yield 'untranslated', msgid
        elif fuzzy:
            yield 'fuzzy', msgid
        elif msgstr.count('{}') != msgid.count('{}'):
            yield 'loses its {}', msgid
        elif msgstr.endswith('\n') != msgid.endswith('\n'):
            yield 'changes its last line break', msgid


def main(arguments):
    template, catalogues = arguments[0], arguments[1:]
    failed = False
    for catalogue in catalogues:
        language = os.path.splitext(os.path.basename(catalogue))[0]
        found = list(problems(template, catalogue))
        if found:
            failed = True
            print(f'{language}: {len(found)} texts to translate in {catalogue}:')
            for what, msgid in found:
                print(f'  {what}: {msgid!r}')
    if failed:
        print('Run po/update.sh, translate the texts above, and run it again.')
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
