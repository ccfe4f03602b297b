#!/usr/bin/env python3
"""Writes the seed inputs of every fuzz target into a folder, one sub-folder per target, taken
from the shipped data (tables, assets) where the target reads such data, and from the forms the
game and its services write everywhere else.

    fuzz/make_seeds.py OUT_FOLDER
"""
import hashlib
import json
import os
import struct
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
DATABASES = ROOT / "resources" / "Kelvaran" / "Databases"
ASSETS = ROOT / "resources" / "Kelvaran" / "Assets"
ROWS_PER_TABLE = 3
CELLS_PER_COLUMN = 12


def tables():
    for path in sorted(DATABASES.glob("*.json")):
        yield path.stem, json.loads(path.read_text(encoding="utf-8"))


def cells(column):
    """Distinct texts of a column over every table, a few of each."""
    seen = []
    for _, rows in tables():
        for row in rows:
            text = row.get(column)
            if isinstance(text, str) and text not in seen:
                seen.append(text)
    step = max(1, len(seen) // CELLS_PER_COLUMN)
    return seen[::step][:CELLS_PER_COLUMN]


class Seeds:
    def __init__(self, out):
        self.out = Path(out)

    def add(self, target, data):
        if isinstance(data, str):
            data = data.encode("utf-8")
        folder = self.out / target
        folder.mkdir(parents=True, exist_ok=True)
        (folder / hashlib.sha1(data).hexdigest()).write_bytes(data)


def save_file_header(version, iterations, password, payload_size):
    """A header whose key check (and, in version 2, header check) is right for the password: the
    open then goes on to the decryption, which no seed can pass without a real cipher."""
    salt = bytes(range(16))
    nonce = bytes(range(16, 28))
    key = hashlib.pbkdf2_hmac("sha256", password.encode(), salt, iterations, 32)
    check = hashlib.sha256(b"save key check" + key).digest()[:16]
    header = b"KVSTORE\x1a" + struct.pack("<HI", version, iterations) + salt + nonce + check
    header += struct.pack("<I", payload_size)
    if version == 2:
        header += hashlib.sha256(b"save header check" + header).digest()[:16]
    return header


def main():
    seeds = Seeds(sys.argv[1])

    for column in ("VALUE", "CRI_MULTIPLIER", "PRICE", "POWER"):
        for text in cells(column):
            seeds.add("big_numbers", text)
            seeds.add("en_us_texts", text)
    for text in ("2026-12-26T08:58:38.0000000Z", "2024-01-15T00:00:00+09:00", "2024-01-14 15:00", "2024-02-29"):
        seeds.add("en_us_texts", text)

    for column in ("REWARD", "REWARDS", "PACKAGE_CONTENTS"):
        for text in cells(column):
            seeds.add("reward_texts", text)
    seeds.add("reward_texts", "Ad_DungeonKey_Tomb\n3")

    kinds = {0: ["ATTRIBUTES"], 2: ["ACTION_PATTERNS"], 3: ["TARGET_BUFF_SPECS"], 4: ["SYNERGY_STEPS"],
             5: ["SPECS", "SPEC"], 6: ["NORMAL_INFO", "BOSS_INFO"]}
    for kind, columns in kinds.items():
        for column in columns:
            for text in cells(column):
                seeds.add("table_cells", bytes([kind]) + text.encode())
                if kind == 0:
                    seeds.add("table_cells", bytes([1]) + text.encode())

    for name, rows in tables():
        seeds.add("table_files", name + "\n" + json.dumps(rows[:ROWS_PER_TABLE], ensure_ascii=False))
    words = (DATABASES / "ForbiddenWords.txt").read_text(encoding="utf-8").splitlines()
    seeds.add("table_files", "ForbiddenWords\n" + "\n".join(words[:8]))
    for kind, folder in (("SpriteFolder", "Sprites"), ("SpriteLibrary", "SpriteLibraries"),
                         ("AnimatorController", "Animators"), ("EmitterProfile", "EmitterProfiles"),
                         ("Font", "Fonts")):
        for path in sorted((ASSETS / folder).rglob("*.json"))[:3]:
            seeds.add("table_files", kind + "\n" + path.read_text(encoding="utf-8"))

    for pair in ("1.0.0\n1.0.1", "1.2.3\n1.10", "Force\n1.0.0", "2.0\n1.9.9.9"):
        seeds.add("version_texts", pair)

    gate = {"response": {"is_master": False, "value": [{"key": "k", "value": "v"}],
                         "server": [{"idx": 0, "code": "local", "state": 1, "game_url": "https://log.example/"}],
                         "provider": {"provider": "google", "update_url": "https://store.example/app",
                                      "limit_version": "1.0.0", "recom_version": "1.1.0"},
                         "message": {"stop_title": "", "stop_message": "", "notice_title": "",
                                     "notice_message": "", "stop_link": ""},
                         "locale": [{"locale": "en", "checksum": 12}]}}
    seeds.add("publisher_replies", json.dumps(gate))

    products = json.loads((DATABASES / "KelvaranProducts_DB.json").read_text(encoding="utf-8"))
    seeds.add("backend_values", b"\x00" + b"1/0/3/12")
    seeds.add("backend_values", b"\x00" + b"123456789012345678901234567890/0/-5")
    seeds.add("backend_values", b"\x00" + b"1/0/0,0/2/0")
    row = {"BestStage": {"N": "57"}, "MonetaryGold": {"S": "1200"}, "GrowthLevel": {"S": "0/3/5"},
           "ProductPurchased": {"S": "/".join("0" for _ in products[:10])}}
    seeds.add("backend_values", b"\x01" + json.dumps(row).encode())
    seeds.add("backend_requests", "PlayerInfoIdle\nMonetaryGold\n1200\nDarkCubeTotalEarned\n77")
    seeds.add("backend_requests", "PlayerInfoProgress\nBestStage\n57")
    seeds.add("backend_requests", "Aria")

    payload = {"entries": {
        "2024-05-01T09:12:33.123Z_BestStage": {"kind": "int", "value": 57},
        "2024-05-01T09:12:33.123Z_TotalPlayedSeconds": {"kind": "long", "value": 3000000000},
        "2024-05-01T09:12:33.123Z_Gold": {"kind": "big_integer", "value": "123456789012345678901234567890"},
        "2024-05-01T09:12:33.123Z_Nickname": {"kind": "text", "value": "Aria"},
        "2024-05-01T09:12:33.123Z_GrowthLevels": {"kind": "int_list", "value": [0, 3, 5]},
        "2024-05-01T09:12:33.123Z_Preset_0": {"kind": "record",
                                              "value": {"presetName": "A", "presetValues": [[1, 2], [3]]}},
        "2024-05-01T09:12:33.123Z_Runes": {"kind": "record_list", "value": [{"runeIdx": 1, "runeLevel": 2}]},
        "BackEndChartId_Product": {"kind": "text", "value": "chart-7"}}}
    text = json.dumps(payload)
    seeds.add("save_payload", text)
    seeds.add("save_file", b"\x01\x20\x00" + text.encode())
    seeds.add("save_file", b"\x01\xff\xff" + text.encode())
    for version in (1, 2):
        seeds.add("save_file", b"\x00" + save_file_header(version, 16, "fuzz password", 4) + bytes(20))


if __name__ == "__main__":
    main()
