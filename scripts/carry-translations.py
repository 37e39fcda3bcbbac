#!/usr/bin/env python3
"""Carries translations over by English text within a Qt .ts file.

When a text moves to another class, lupdate files it under the new context as unfinished (empty,
or filled from the old place but still unfinished) and keeps the old entry as vanished. This
fills every such entry from an entry elsewhere in the file with the same source text, comment and
plural use, keeping its finished state.

  carry-translations.py FILE.ts          fill FILE.ts in place
  carry-translations.py --report FILE…   print how many texts each file still lacks
  carry-translations.py --missing FILE…  the same, naming each text
"""
import sys
import xml.etree.ElementTree as ET

GONE = {"vanished", "obsolete"}


def key(message):
    return (message.findtext("source") or "", message.findtext("comment") or "",
            message.get("numerus") == "yes")


def forms(translation):
    if translation is None:
        return []
    numerus = translation.findall("numerusform")
    return [form.text or "" for form in numerus] if numerus else [translation.text or ""]


def translated(message):
    values = forms(message.find("translation"))
    return bool(values) and all(values)


def finished(message):
    return translated(message) and message.find("translation").get("type") in (None, "vanished")


def carry(path):
    tree = ET.parse(path)
    messages = tree.getroot().iter("message")
    messages = list(messages)
    donors = {}
    for message in messages:
        if translated(message):
            # A finished donor wins over an unfinished one.
            if key(message) not in donors or finished(message):
                donors[key(message)] = message
    carried = 0
    for message in messages:
        translation = message.find("translation")
        if translation is None or translation.get("type") in GONE or finished(message):
            continue
        donor = donors.get(key(message))
        if donor is None or donor is message:
            continue
        # lupdate itself fills a moved text from its old place but leaves it unfinished; a draft
        # of the translator's own that differs stays as it is.
        if translated(message) and forms(translation) != forms(donor.find("translation")):
            continue
        given = donor.find("translation")
        translation.clear()
        translation.text = given.text
        for form in given.findall("numerusform"):
            ET.SubElement(translation, "numerusform").text = form.text
        if not finished(donor):
            translation.set("type", "unfinished")
        carried += 1
    if carried:
        tree.write(path, encoding="utf-8", xml_declaration=True)
        print(f"{path}: carried {carried} translation(s) over from another context")


def report(paths, listing=False):
    for path in paths:
        live = []
        for context in ET.parse(path).getroot().iter("context"):
            for message in context.iter("message"):
                if message.find("translation").get("type") not in GONE:
                    live.append((context.findtext("name"), message))
        missing = [(name, m) for name, m in live if not finished(m)]
        state = "complete" if not missing else f"{len(missing)} of {len(live)} texts to translate"
        print(f"{path}: {state}")
        if listing:
            for name, message in missing:
                print(f"  {name}: {message.findtext('source')!r}")


if __name__ == "__main__":
    if sys.argv[1:2] == ["--report"]:
        report(sys.argv[2:])
    elif sys.argv[1:2] == ["--missing"]:
        report(sys.argv[2:], listing=True)
    else:
        for argument in sys.argv[1:]:
            carry(argument)
