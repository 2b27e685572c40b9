"""The four times of day, and the one each spot's menu scenery (and so its picture and thumbnail) stands in.

The menu camera looks out to sea along -z. A sun's rotation is (pitch, yaw): yaw 180 puts it behind the camera, 90 to
its right, 270 to its left and 0 straight ahead.
"""

# name: the menu sun's rotation and colour, the menus' flat ambient light and their haze
TIMES = {
    "morning": {"rotation": [17, 250, 0], "color": "#FFE2BE", "ambient": "#A3B4CC", "fog": "#E4DCD6"},
    "midday": {"rotation": [64, 196, 0], "color": "#FFF7EA", "ambient": "#9CB4C8", "fog": "#D2E2EC"},
    "afternoon": {"rotation": [30, 128, 0], "color": "#FFD9A0", "ambient": "#A8A8B4", "fog": "#E6DCC8"},
    "sunset": {"rotation": [9, 312, 0], "color": "#FFAA74", "ambient": "#8E8898", "fog": "#E4B49C"},
}

# The time of day of each spot's menu scenery, one of its stages' times: the four spread over the stage list, so that
# neighbours differ.
MENU_TIME = {
    "snapper_rocks": "morning", "trestles": "afternoon", "bells_beach": "sunset", "wavepool": "midday",
    "hossegor": "afternoon", "postinho": "midday", "j_bay": "morning", "margaret_river": "sunset",
    "uluwatu": "afternoon", "supertubos": "morning", "mentawais": "sunset", "cloud_break": "midday",
    "the_box": "morning", "pipeline": "sunset", "teahupoo": "afternoon",
}

# The air of each spot, multiplied into its sky at every time of day: humid tropics, dry bush, grey southern ocean.
AIR = {
    "snapper_rocks": (1.0, 1.0, 1.02), "trestles": (1.03, 1.0, 0.95), "bells_beach": (0.98, 0.99, 1.02),
    "wavepool": (1.04, 1.0, 0.94), "hossegor": (0.99, 1.0, 1.02), "postinho": (0.98, 1.02, 1.0),
    "j_bay": (1.0, 0.99, 1.0), "margaret_river": (0.93, 0.97, 0.99), "uluwatu": (1.0, 1.01, 0.98),
    "supertubos": (0.99, 0.99, 1.01), "mentawais": (0.96, 1.04, 0.98), "cloud_break": (0.9, 0.97, 1.06),
    "the_box": (1.05, 0.98, 0.9), "pipeline": (0.95, 1.0, 1.04), "teahupoo": (0.95, 1.03, 1.0),
}
