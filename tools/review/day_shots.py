#!/usr/bin/env python3
"""Screenshots of the day at the cart for the review, at 568 and 480 content units:

    day_shots.py GAME OUT

writes into OUT: day-busy (a big cart mid-serve, the reward rising), day-summary and
day-summary-rankup (a day closed with a star earned, its celebration), day-rain,
day-pause, day-tutorial1 ... day-tutorial8 (the in-day tutorial's pages), and
tutorial-todo1, tutorial-todo2, tutorial-stats, tutorial-fc (the business screens'
pages), each as NAME-568.png and NAME-480.png. Fails on any command the game refuses.
"""
import json
import os
import shutil
import subprocess
import sys

HEIGHTS = {1136: 568, 960: 480}

PLAYER = {"player_cash": 200, "num_days": 3, "timeLimit": 1020, "foodcart_level": 1, "foodtray_level": 1,
          "corndogs_level": 1, "fries_level": 1, "kk_level": 1, "fishballs_level": 1, "gravy_level": 1,
          "hotsauce_level": 1, "location_level": 1, "selected_location": 1, "supply_sticks": 30,
          "supply_cartons": 15, "supply_corndogs": 30, "supply_fries": 120, "supply_gravy": 21,
          "supply_hotsauce": 21, "supply_fishballs": 0, "supply_kk": 0, "sfx": 1, "permit": 1, "player_rank": 1}

BIG_CART = {"foodcart_level": 3, "foodtray_level": 2, "sel_menu": 1, "sel_speakers": 1, "speakers_level": 2,
            "sel_goldencat": 1, "sel_teddy": 1, "charm_level": 2, "sel_tipjar": 1, "tipjar_level": 2,
            "supply_fishballs": 30, "supply_kk": 24, "selected_location": 3, "location_level": 3,
            "player_cash": 500}

TRAYS = {"sticks": "art/table_tray01b_", "cartons": "art/table_tray01c_", "gravy": "art/table_tray01a_",
         "hotsauce": "art/table_tray01d_", "fries": "art/table_tray03_", "corndogs": "art/table_tray02_",
         "kk": "art/table_tray05_", "fishballs": "art/table_tray04_"}
FOODS = ("fishballs", "corndogs", "fries", "kk")


class Game:
    """One headless run, driven command by command."""

    def __init__(self, game, out, height, seed):
        self.out, self.height, self.units = out, height, HEIGHTS[height]
        self.data = os.path.join(out, ".data-day-%d-%d" % (height, seed))
        shutil.rmtree(self.data, ignore_errors=True)
        os.makedirs(self.data)
        self.proc = subprocess.Popen(
            [game, "--headless", "--data-dir", self.data, "--seed", str(seed), "--now", "2026-06-15T10:00:00",
             "--offline", "--screen-height", str(height)],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def cmd(self, command):
        self.proc.stdin.write(json.dumps(command) + "\n")
        self.proc.stdin.flush()
        reply = json.loads(self.proc.stdout.readline())
        if not reply.get("ok"):
            raise SystemExit("day_shots: the game refused %s: %s" % (json.dumps(command), reply.get("error")))
        return reply

    def wait(self, ms):
        self.cmd({"op": "advance", "ms": ms})

    def tap(self, x, y):
        self.cmd({"op": "tap", "x": x, "y": y})

    def day(self):
        return self.cmd({"op": "day"})["day"]

    def screen(self):
        return self.cmd({"op": "scene"})["scene"]

    def shot(self, name):
        self.cmd({"op": "screenshot", "path": os.path.join(self.out, "%s-%d.png" % (name, self.units))})

    def close(self):
        self.proc.stdin.close()
        self.proc.wait()
        shutil.rmtree(self.data, ignore_errors=True)


def set_player(g, fields):
    g.wait(2500)
    state = dict(PLAYER)
    state.update(fields)
    g.cmd({"op": "set_state", "fields": state})
    g.cmd({"op": "tap_image", "image": "art/title_button_play.png"})
    g.wait(1000)


def into_day(g, fields):
    """From the title through the to-do list's Start Day to the day, with `fields` set."""
    set_player(g, fields)
    g.cmd({"op": "set_state", "fields": {"fullyLoaded": True, "required_items": 0}})
    for _ in range(3):  # a tap may only close a tutorial page
        g.cmd({"op": "tap_image", "image": "art/button_startday.png"})
        g.wait(450)
        if g.screen() == "sim":
            return
    raise SystemExit("day_shots: Start Day did not lead to the day")


def until(g, test, what, steps=80):
    for _ in range(steps):
        if test(g.day()):
            return
        g.wait(100)
    raise SystemExit("day_shots: " + what)


def tap_tray(g, name, level):
    found = g.cmd({"op": "find", "image": TRAYS[name] + str(level) + ".png"})["objects"]
    b = found[0]["bounds"]
    g.tap(b[0] + 6, (b[1] + b[3]) / 2)  # left of the restock button


def build(g, order, level):
    tap_tray(g, "sticks" if order["prep"] == 1 else "cartons", level)
    tap_tray(g, FOODS[order["type"] - 1], level)
    if order["sauce"] == 1:
        tap_tray(g, "gravy", level)
    if order["sauce"] == 2:
        tap_tray(g, "hotsauce", level)


def hand_over(g):
    dy = g.units - 568
    g.cmd({"op": "drag", "from": [160, 530 + dy], "to": [210, 250 + dy]})


def serve(g, level, right=True):
    until(g, lambda d: d["order_open"], "no order")
    order = dict(g.day()["wanted"])
    if not right:
        order["sauce"] = 1 if order["sauce"] == 3 else 3
    build(g, order, level)
    hand_over(g)


def close_page(g):
    g.tap(160, 60)
    g.wait(100)


def day_shots(game, out, height):
    # A busy day on a big cart: served, the reward rising and the coins on their way.
    g = Game(game, out, height, 5)
    into_day(g, BIG_CART)
    for _ in range(3):
        serve(g, 2)
        g.wait(700)
    serve(g, 2)
    g.wait(250)
    g.shot("day-busy")
    g.tap(200, 10)
    g.wait(300)
    g.shot("day-pause")
    g.close()

    # The first rainy day of the seeds from 1 up.
    for seed in range(1, 80):
        g = Game(game, out, height, seed)
        into_day(g, {})
        if g.day()["raining"]:
            break
        g.close()
    g.wait(1000)
    g.shot("day-rain")
    g.close()

    # A plain day to its summary, and a first day, which earns the first star.
    for name, fields in (("day-summary", {}), ("day-summary-rankup", {"num_days": 1, "player_rank": 0})):
        g = Game(game, out, height, 11)
        into_day(g, fields)
        serve(g, 1)
        until(g, lambda d: d["continue_enabled"], "the day did not close", 1200)
        g.wait(300)
        g.shot(name)
        g.close()

    # The in-day tutorial: pages 1 to 5 building the first order, then a right order
    # (page 7) and five more to the first smudge wiped (page 8); a wrong one gives page 6.
    for right in (True, False):
        g = Game(game, out, height, 3)
        into_day(g, {"num_days": 1, "player_rank": 0, "tutorial": {"enabled": True}})

        def page(n):
            if right or n == 6:
                g.shot("day-tutorial%d" % n)
            close_page(g)

        page(1)
        until(g, lambda d: d["tutorial_page"] == 2, "no page 2")
        page(2)
        tap_tray(g, "cartons", 1)
        page(3)
        tap_tray(g, "corndogs", 1)
        page(4)
        tap_tray(g, "gravy", 1)
        page(5)
        if not right:
            order = dict(g.day()["wanted"])
            order["sauce"] = 3
            g.cmd({"op": "tap_image", "image": "art/button_trash.png"})
            build(g, order, 1)
            hand_over(g)
            g.wait(100)
            page(6)
            g.close()
            continue
        hand_over(g)
        g.wait(100)
        page(7)
        for _ in range(12):
            if g.day()["tutorial_page"] == 8:
                break
            g.wait(700)
            if g.day()["tutorial_page"] == 8:
                break
            serve(g, 1)
            g.wait(100)
        until(g, lambda d: d["tutorial_page"] == 8, "no page 8")
        page(8)
        g.close()


def business_shots(game, out, height):
    # A new game's first to-do page, then the second after day 1; the stats and
    # foodcart pages of a player with a star and a special item.
    g = Game(game, out, height, 7)
    set_player(g, {"num_days": 1, "player_rank": 0, "tutorial": {"enabled": True}})
    g.wait(300)
    g.shot("tutorial-todo1")
    g.close()

    g = Game(game, out, height, 7)
    set_player(g, {"num_days": 2, "tutorial": {"enabled": True, "todo1_done": 1, "todo2": True}})
    g.wait(300)
    g.shot("tutorial-todo2")
    g.close()

    g = Game(game, out, height, 7)
    set_player(g, {"num_days": 2, "menu_level": 1, "speakers_level": 1, "charm_level": 1, "tipjar_level": 1,
                   "sel_menu": 1, "tutorial": {"enabled": True, "todo1_done": 1}})
    for tab, screen, name in (("art/button_stats.png", "stats", "tutorial-stats"),
                              ("art/button_fc.png", "fc", "tutorial-fc")):
        for _ in range(3):
            g.cmd({"op": "tap_image", "image": tab})
            g.wait(1000)
            if g.screen() == screen:
                break
        g.shot(name)
        close_page(g)
        g.wait(700)
    g.close()


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    game, out = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    os.makedirs(out, exist_ok=True)
    for height in HEIGHTS:
        day_shots(game, out, height)
        business_shots(game, out, height)
    return 0


if __name__ == "__main__":
    sys.exit(main())
