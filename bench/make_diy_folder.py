#!/usr/bin/env python3
"""Writes a data folder whose prefs.json holds N player-made cards, for timing the list screens.

usage: make_diy_folder.py FOLDER [N]   (N defaults to 2000)
The cards have names no built-in card has ("手绘0001" …), varied numbers and no pictures of their own,
so the art draws each one's face like any other card's. The codex's collection holds every card of
assets/卡牌数据文件.txt and every one of these, so the codex lists them all, and every card is unlocked,
so the deck builder's pool holds them all too.
"""
import json
import os
import sys


def card(i):
    return "\n".join([
        f"名字：手绘{i:04d}",
        f"费用：{i % 10}",
        f"攻击力：{(i * 7) % 9 + 1}",
        f"血量：{(i * 5) % 9 + 1}",
        "技能：无",
    ])


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    folder = sys.argv[1]
    n = int(sys.argv[2]) if len(sys.argv) == 3 else 2000
    os.makedirs(folder, exist_ok=True)
    data = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "卡牌数据文件.txt")
    with open(data, encoding="utf-8") as f:
        built_in = [line.split(",")[0] for line in f if line.strip()]
    own = [f"手绘{i:04d}" for i in range(1, n + 1)]
    prefs = {"DIY卡牌": ",".join(card(i) for i in range(1, n + 1)), "图鉴": "&".join(built_in + own),
             "全卡解锁": 1}
    with open(os.path.join(folder, "prefs.json"), "w", encoding="utf-8") as f:
        json.dump(prefs, f, ensure_ascii=False, indent=1)


if __name__ == "__main__":
    main()
