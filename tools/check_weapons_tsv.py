#!/usr/bin/env python3
"""Checks data/weapons.tsv, the readable source of the weapons database.

Usage: check_weapons_tsv.py [path-to-weapons.tsv]
Prints one line per problem and exits with status 1 when there is any, else prints a summary
and exits with 0. Standard library only.
"""
import os
import sys

COLUMNS = ("index artemiscapable techlevel explosiveammo long tonnage heat minimum ultra "
           "noloweractuators extreme manufacturers rangetype reserved1 crits damage minimumrange "
           "shortrange mediumrange longrange type spreadablecrits spreadtype cost bv name muxname "
           "shotsperton ammotypename maxdamage validammo tclinkable streak rac reserved2 damagetype "
           "reserved3 defensivebv hasmanufacturers short techbase chartvalue tohitmod reserved4 "
           "ammoshortname artemislaunchertype medium oneshot").split()

FLAGS = ("artemiscapable explosiveammo ultra noloweractuators spreadablecrits tclinkable streak rac "
         "defensivebv hasmanufacturers oneshot").split()
INT16 = ("techlevel long heat minimum extreme crits damage minimumrange shortrange mediumrange "
         "longrange type spreadtype shotsperton maxdamage reserved3 short techbase chartvalue "
         "tohitmod artemislaunchertype medium").split()
INT32 = ("cost",)
FLOATS = ("tonnage", "bv")
RESERVED_BYTES = ("reserved1", "reserved2", "reserved4")
TEXTS = ("rangetype", "name", "muxname", "ammotypename", "damagetype", "ammoshortname")

AMMUNITION = 4
MIN_UPPER_BOUND = 442

# Indexes that the program's rules name directly: index -> (exact name, tech base) or a check.
FIXED = {
    45: ("Guardian ECM Suite", 0),
    65: ("Anti-Missile System", 0),
    77: ("Beagle Active Probe", 0),
    78: ("C3", 0),
    79: ("C3 Computer", 0),
    80: ("TAG", 0),
    132: ("Angel ECM Suite", 0),
    186: ("Anti-Missile System", 1),
    208: ("Active Probe", 1),
    209: ("ECM Suite", 1),
    210: ("TAG", 1),
    282: ("Bloodhound Active Probe", 0),
    295: ("Angel ECM Suite", 1),
    366: ("A-Pod", 0),
    367: ("A-Pod", 1),
    376: ("Cowl", None),
    377: ("Pod-Mounted Heat Sink", 0),
    378: ("Pod-Mounted Heat Sink", 1),
    435: ("Combine", 0),
    436: ("Combine", 1),
    437: ("Lift Hoist", 0),
    438: ("Lift Hoist", 1),
    439: ("Chainsaw", 0),
    440: ("Chainsaw", 1),
    441: ("Cargo Pod", 0),
    442: ("Cargo Pod", 1),
}
GRENADE_LAUNCHERS = range(368, 376)
RETIRED = (116,)
RENUMBERED_TARGET = 115  # holds the item that older files stored under 116


def parse_int(text, lo, hi):
    try:
        value = int(text, 10)
    except ValueError:
        return None
    if value < lo or value > hi:
        return None
    return value


def parse_float(text):
    try:
        value = float(text)
    except ValueError:
        return None
    if value != value or value in (float("inf"), float("-inf")):
        return None
    return value


def read_rows(path, problems):
    """Returns (header fields, list of (line number, fields)) or None when unreadable."""
    try:
        with open(path, "rb") as f:
            raw = f.read()
    except OSError as e:
        problems.append("%s: cannot be read: %s" % (path, e))
        return None
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as e:
        problems.append("%s: not UTF-8: %s" % (path, e))
        return None
    header = None
    rows = []
    for number, line in enumerate(text.split("\n"), start=1):
        line = line.rstrip("\r")
        if line.startswith("#") or line.strip() == "":
            continue
        fields = line.split("\t")
        if header is None:
            header = (number, fields)
        else:
            rows.append((number, fields))
    if header is None:
        problems.append("%s: no header line" % path)
        return None
    return header, rows


def check_record(where, rec, problems):
    """Checks the value kinds of one record (dict column -> text)."""
    for c in FLAGS:
        if rec[c] not in ("0", "1"):
            problems.append("%s: %s must be 0 or 1, not %r" % (where, c, rec[c]))
    for c in INT16:
        if parse_int(rec[c], -32768, 32767) is None:
            problems.append("%s: %s is not a 16-bit integer: %r" % (where, c, rec[c]))
    for c in INT32:
        if parse_int(rec[c], -2 ** 31, 2 ** 31 - 1) is None:
            problems.append("%s: %s is not a 32-bit integer: %r" % (where, c, rec[c]))
    for c in FLOATS:
        if parse_float(rec[c]) is None:
            problems.append("%s: %s is not a decimal number: %r" % (where, c, rec[c]))
    for c in RESERVED_BYTES + ("reserved3",):
        if rec[c] != "0":
            problems.append("%s: %s must be 0, not %r" % (where, c, rec[c]))
    for c in TEXTS + ("manufacturers",):
        try:
            rec[c].encode("cp1252")
        except UnicodeEncodeError:
            problems.append("%s: %s has characters outside Windows-1252: %r" % (where, c, rec[c]))
    manufacturers = rec["manufacturers"].split("|") if rec["manufacturers"] else []
    if any(m.strip() == "" for m in manufacturers):
        problems.append("%s: manufacturers has an empty entry" % where)
    if rec["hasmanufacturers"] in ("0", "1") and (rec["hasmanufacturers"] == "1") != bool(manufacturers):
        problems.append("%s: hasmanufacturers is %s but manufacturers holds %d names"
                        % (where, rec["hasmanufacturers"], len(manufacturers)))


def check_retired(where, rec, problems):
    for c in COLUMNS[1:]:
        if rec[c] not in ("0", "-1", "", "0.0"):
            problems.append("%s: retired entry (empty name) has %s = %r" % (where, c, rec[c]))


def check_named(where, rec, problems):
    kind = parse_int(rec["type"], -32768, 32767)
    if kind is not None and not 0 <= kind <= 5:
        problems.append("%s: type %d is not 0 to 5" % (where, kind))
    level = parse_int(rec["techlevel"], -32768, 32767)
    if level is not None and not 1 <= level <= 3:
        problems.append("%s: techlevel %d is not 1 to 3" % (where, level))
    if rec["techbase"] not in ("0", "1"):
        problems.append("%s: techbase must be 0 or 1, not %r" % (where, rec["techbase"]))
    if rec["spreadtype"] not in ("0", "1"):
        problems.append("%s: spreadtype must be 0 or 1, not %r" % (where, rec["spreadtype"]))
    if rec["rangetype"] not in ("Hex", "Map"):
        problems.append("%s: rangetype must be Hex or Map, not %r" % (where, rec["rangetype"]))
    for c in ("name", "muxname"):
        if '"' in rec[c] or rec[c] != rec[c].strip():
            problems.append("%s: %s must have no double quote and no blanks at either end: %r"
                            % (where, c, rec[c]))
    if rec["damagetype"] == "":
        problems.append("%s: damagetype is empty (use -1 for none)" % where)
    if rec["muxname"] == "" or " " in rec["muxname"].strip():
        problems.append("%s: muxname must be one word: %r" % (where, rec["muxname"]))
    tons = parse_float(rec["tonnage"])
    if tons is not None and tons < 0:
        problems.append("%s: tonnage below 0" % where)
    crits = parse_int(rec["crits"], -32768, 32767)
    if crits is not None and crits < 1:
        problems.append("%s: an item needs at least one critical slot" % where)
    if rec["artemiscapable"] == "1" and rec["artemislaunchertype"] not in ("0", "1"):
        problems.append("%s: Artemis-capable launcher needs artemislaunchertype 0 or 1" % where)
    if kind == AMMUNITION:
        shots = parse_int(rec["shotsperton"], -32768, 32767)
        if shots is not None and shots < 1:
            problems.append("%s: ammunition needs shots per ton above 0" % where)
        if rec["ammoshortname"] == "":
            problems.append("%s: ammunition needs an ammoshortname" % where)
        if rec["validammo"]:
            problems.append("%s: ammunition lists valid ammunition itself" % where)


def check_file(path):
    problems = []
    parsed = read_rows(path, problems)
    if parsed is None:
        return problems, 0
    (hline, header), rows = parsed
    if header != COLUMNS:
        problems.append("line %d: header must be the %d columns %s" % (hline, len(COLUMNS),
                                                                        " ".join(COLUMNS)))
        return problems, 0
    records = []
    misnumbered = False
    for number, fields in rows:
        where = "line %d" % number
        if len(fields) != len(COLUMNS):
            problems.append("%s: %d fields, expected %d" % (where, len(fields), len(COLUMNS)))
            continue
        rec = dict(zip(COLUMNS, fields))
        position = len(records)
        if rec["index"] != str(position) and not misnumbered:
            # Later rows are shifted too; one report says where the order breaks.
            misnumbered = True
            problems.append("%s: index %r where %d was expected (rows must run 0, 1, 2, ...)"
                            % (where, rec["index"], position))
        where = "line %d (index %d)" % (number, position)
        check_record(where, rec, problems)
        if rec["name"] == "":
            check_retired(where, rec, problems)
        else:
            check_named(where, rec, problems)
        records.append((where, rec))

    upper = len(records) - 1
    if upper < MIN_UPPER_BOUND:
        problems.append("the table ends at index %d; it must reach at least %d"
                        % (upper, MIN_UPPER_BOUND))

    def rec_at(i):
        return records[i][1] if 0 <= i < len(records) else None

    for where, rec in records:
        if not rec["validammo"]:
            continue
        for part in rec["validammo"].split("|"):
            target = parse_int(part, 0, 32767)
            if target is None or target >= len(records):
                problems.append("%s: validammo entry %r is not an index of the table" % (where, part))
                continue
            t = rec_at(target)
            if t["name"] == "" or t["type"] != str(AMMUNITION):
                problems.append("%s: validammo entry %d is not an ammunition record" % (where, target))
        if rec["name"] and rec["type"] not in ("0", "1", "2", "5"):
            problems.append("%s: equipment and ammunition records take no ammunition" % where)

    seen = {}
    for where, rec in records:
        if rec["name"]:
            key = (rec["name"], rec["techbase"])
            if key in seen:
                problems.append("%s: name %r of this tech base is already used at %s"
                                % (where, rec["name"], seen[key]))
            else:
                seen[key] = where

    for i, (name, techbase) in sorted(FIXED.items()):
        r = rec_at(i)
        if r is None:
            continue
        if r["name"] != name:
            problems.append("index %d must be %r, not %r" % (i, name, r["name"]))
        if techbase is not None and r["techbase"] != str(techbase):
            problems.append("index %d must have techbase %d" % (i, techbase))
    for i in GRENADE_LAUNCHERS:
        r = rec_at(i)
        if r is not None and not r["name"].startswith("Grenade Launcher"):
            problems.append("index %d must be a grenade launcher, not %r" % (i, r["name"]))
    for i in RETIRED:
        r = rec_at(i)
        if r is not None and r["name"] != "":
            problems.append("index %d must be retired (empty name), not %r" % (i, r["name"]))
    r = rec_at(RENUMBERED_TARGET)
    if r is not None and r["name"] == "":
        problems.append("index %d must hold an item" % RENUMBERED_TARGET)
    for i in (441, 442):
        r = rec_at(i)
        if r is not None and r["crits"] != "1":
            problems.append("index %d (cargo pod) must take one slot" % i)
    return problems, len(records)


def main(argv):
    if len(argv) > 1:
        path = argv[1]
    else:
        path = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "data",
                            "weapons.tsv")
    problems, count = check_file(path)
    for p in problems:
        print(p)
    if problems:
        print("%d problem(s) in %s" % (len(problems), path))
        return 1
    print("OK: %d records (indexes 0 to %d) in %s" % (count, count - 1, path))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
