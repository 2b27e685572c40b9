#!/usr/bin/env python3
"""Writes the tutorial tree, assets/templates/tutorial/tree.json: groups of steps, each with its triggers, texts,
highlights, locks and end conditions. Run from anywhere; the texts suit a touch screen and a mouse with keys."""
import json
import pathlib

OUT = pathlib.Path(__file__).resolve().parents[2] / "assets/templates/tutorial/tree.json"
GUIDE = "ui/tutorial/guide.svg"


def step(name, texts=None, kind="TutorialEvent", **fields):
    data = {"type": fields.pop("type", "Menus")}
    if texts:
        # Clear of the menus' buttons on the right, and of a ride's buttons along the bottom.
        where = fields.pop("guide", "GuideLeft" if data["type"] == "Menus" else "GuideTop")
        data.update(displayText=True, texts=texts, helperImage=GUIDE, dialogBoxPosition=where)
    data.update(fields)
    return {"name": name, kind: data}


def group(name, steps, **fields):
    return {"name": name, "TutorialGroup": fields, "children": steps}


def done(name):
    return {"type": "PreviousTutorialDone", "prevEventId": name}


def after(name, seconds):
    return {"type": "PreviousTutorial", "prevEventId": name, "timeSinceLastEvent": seconds}


def panel(name):
    return {"type": "Panel", "panel": name}


def mode(name):
    return {"type": "SurfMode", "surferState": name}


def event(name, window=5):
    return {"type": "Event", "eventName": name, "eventWindow": window}


def ends_on(name):
    return [{"type": "Event", "eventName": name}]


def seconds(time):
    return [{"type": "Time", "time": time}]


WAIT_TEXT = [{"type": "WaitText"}]
# A riding lesson leaves the ride going and the text up without a tap; a paused one is ended by the text, never by
# game time. A lock that a lesson sets is let go when it ends.
LESSON = {"type": "InGame", "waitTap": False}
PAUSED = {"type": "InGame", "pauseGame": True, "endConditions": WAIT_TEXT}
# From the steering lesson to the end of the speed lesson the rider is held ahead of the back of the pocket (the sweet
# spot of the first stages' waves ends at 0.488 of wave time and more), so that a beginner who is still reading, or
# does nothing, is not taken by the curl; the hold lasts through the gap between the two.
HELD_IN_POCKET = {"lockWaveLimits": True, "waveLimits": [0, 0.47]}
# On the face a few units toward the curl, under the crest where it is steepest, and clear of the guide above.
CREST_MARKER = {"location": "Crest", "objectTemplate": "templates/tutorial/crest_marker", "offset": [3, -1.2, -6]}

MENUS = [
    group("InitialTutorial", [
        step("Welcome", ["Hi, I'm Kai! I'll be your surf coach.",
                         "Let's get you out on the water. It only takes a minute."],
             triggers=[panel("MAIN_MENU")], endConditions=WAIT_TEXT),
        step("TapCareer", ["Tap Career to choose where you surf."],
             triggers=[done("Welcome"), panel("MAIN_MENU")], autoFocusRect="Button", buttonName="CareerButton",
             waitTap=False, endConditions=ends_on("Menu_EnterStageSelect")),
        # Ends on the board screen, which every way to the first ride passes, so the group is done in the menus; a
        # player who wanders off to other screens instead sees the text go within a minute.
        # At the top, beside the back button and short of the list: the globe stays in view, and the card of the spot
        # tapped opens beneath it.
        step("PickStage", ["Tap Snapper Rocks to see its three stages, then Go Surf! on the first one."],
             triggers=[done("TapCareer"), panel("STAGE_SELECT")], waitTap=False, guide="GuideHigh",
             endConditions=ends_on("Menu_EnterBoardEdit"), tutorialTimeout=60),
    ]),
    group("ShowRegister", [
        step("ShowRegister1", kind="TutorialEvent_JustText", triggers=[done("LetsBuyStuff5"), panel("MAIN_MENU")],
             uiCalls=[{"uiCall": ["TutorialManager", "ShowRegisterPromptWithReference"]}]),
    ]),
    # The gift is a group of its own, so that it is given once even if the player leaves the lesson after it. The
    # coins fly in a moment after the guide has said so.
    group("BoardGift", [
        step("LetsBuyStuff1", ["Nice riding out there!", "Here are 300 coins: enough for a board of your own."],
             triggers=[{"type": "Stars", "nStars": 1}, panel("MAIN_MENU")], endConditions=WAIT_TEXT),
        step("LetsBuyStuffGift", kind="TutorialEvent_GiveItems", triggers=[done("LetsBuyStuff1")],
             endOperations=[{"op": "GiveMoney", "money": 300}]),
    ]),
    group("LetsBuyStuff", [
        # Ends on the press of the button itself, which logs "Button_" and its name.
        step("LetsBuyStuff2", ["Boards are in Customize. Tap it to spend your coins."],
             triggers=[done("LetsBuyStuffGift"), panel("MAIN_MENU")], autoFocusRect="Button",
             buttonName="CustomizeButton", waitTap=False, endConditions=ends_on("Button_CustomizeButton")),
        step("LetsBuyStuff3", ["Open the boards."], triggers=[done("LetsBuyStuff2"), panel("CUSTOMIZATION")],
             autoFocusRect="Button", buttonName="BoardsButton", guide="GuideRight", waitTap=False, endConditions=ends_on("OpenBoards"),
             buttonsRequired=["OpenBoards"]),
        # The gift above covers this board's price; the first board on sale is the cheapest. The list fills a moment
        # after it opens.
        step("LetsBuyStuff4", ["Mellow Yellow forgives a beginner's mistakes. Buy it for 250 coins."],
             triggers=[after("LetsBuyStuff3", 0.5), panel("CUSTOMIZATION"),
                       {"type": "ObjectActive", "objectName": "BoardsGrid"}], autoFocusRect="Button", buttonName="BuyButton", guide="GuideRight",
             waitTap=False, endConditions=[{"type": "Event", "eventName": "Buy", "item": "Board-1"}]),
        step("LetsBuyStuff5", ["It's yours, and you ride what you pick here. Earn stars in Career to open new spots!"],
             triggers=[done("LetsBuyStuff4")], guide="GuideRight", endConditions=WAIT_TEXT),
    ]),
]

RIDES = [
    group("FirstRide", [
        # Once the spot's name under the clock has faded out of the guide's way.
        step("RideWelcome", ["Here comes your first wave. You stand up by yourself: just watch."],
             triggers=[{"type": "Heat", "heat": 1}, {"type": "Stage", "stageId": 1},
                       {"type": "TimeRemaining", "timeRemaining": 87.5}], endConditions=seconds(2),
             **LESSON),
        step("RideSteer", ["Drag up and down on the right of the screen, or with the mouse, to climb and drop."],
             triggers=[done("RideWelcome"), mode("Surfing")], showTapDisplay="Drag", tapStartPosition="SteerFrom",
             tapEndPosition="SteerTo", endConditions=seconds(6), jumpLock="StartAndStop", trickLock="StartAndStop",
             keepWaveLimitOnDismiss=True, **HELD_IN_POCKET, **LESSON),
        step("RideSpeed", ["Speed lives in the steep part, close to the curl. Drop down and climb back up to pump."],
             triggers=[after("RideSteer", 1), mode("Surfing")], endConditions=seconds(6), templates=[CREST_MARKER],
             **HELD_IN_POCKET, **LESSON),
        step("RideCutback", ["Left the curl behind? Flick left, fast, to cut back toward it."],
             triggers=[after("RideSpeed", 2), mode("Surfing")], cutbackHint=True, showTapDisplay="Drag",
             tapStartPosition="FlickFrom", tapEndPosition="FlickTo", endConditions=ends_on("CutbackEnd"),
             **LESSON),
    ]),
    group("FirstJump", [
        step("RideJumpButton", ["This is your jump button. Good riding charges it.",
                                "When it glows, race up the face and tap it, or press Space."],
             triggers=[done("RideCutback"), mode("Surfing")], autoFocusRect="HighlightTag", tagName="JumpButton",
             **PAUSED),
        step("RideJump", ["Charge it, climb and jump!"], triggers=[done("RideJumpButton")], type="InGame",
             waitTap=False, endConditions=ends_on("AerialLaunch"), tutorialTimeout=40),
        # The forced tap lands this first one well, whatever the player does.
        step("RideTiming", ["Landing! Tap when the ring closes on its circle: the closer, the better it scores."],
             triggers=[done("RideJump"), {"type": "TrickArrowsRange", "limits": [0.2, 1]}],
             endOperations=[{"op": "TrickArrowTap"}], **PAUSED),
        step("RideGrabSpin", ["In the air, drag on the left to grab and spin.",
                              "With keys, hold S, D or W as you jump."],
             triggers=[done("RideTiming"), mode("Aerial")], **PAUSED),
    ]),
    group("FirstTube", [
        step("RideTube", ["The wave is hollow here! Tap the tube button, or press Enter, to ride inside it."],
             triggers=[event("ReadyPipe", 2), mode("Surfing")], autoFocusRect="Button", buttonName="EnterPipe",
             **PAUSED),
        step("RideTubeBalance", ["Keep to the middle of the barrel: drag left and right, or use A and D."],
             triggers=[done("RideTube"), mode("Pipe")], type="InGame", waitTap=False,
             endConditions=ends_on("ExitPipe"), tutorialTimeout=30),
    ]),
    group("FirstShowtime", [
        step("ShowtimeBar", ["Good moves fill this bar. When it's full it's showtime, and every move scores double!"],
             triggers=[event("ShowtimeGain", 1), mode("Surfing")], autoFocusRect="HighlightTag",
             tagName="ShowtimeBar", **PAUSED),
        # While this step runs, each move fills half the bar; it lasts until the bar is full, or the stage ends.
        step("ShowtimeFill", ["Land two more moves to fill it now."], kind="TutorialEvent_WaitEvent",
             triggers=[done("ShowtimeBar")], type="InGame", waitTap=False, eventName="ShowtimeFull"),
    ]),
]

TREE = {"name": "Tutorials", "children": MENUS + RIDES}

if __name__ == "__main__":
    OUT.write_text("// Written by art/tutorial/tree.py: edit that, and run it again.\n" + json.dumps(TREE, indent=1) + "\n")
