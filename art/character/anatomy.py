"""The two bodies, muscle by muscle. Only the left side is modelled."""
import head
from clay import Clay, Egg, Limb
from rig import ANKLE, ARM_AXES, HIP, KNEE, PALM, SHOULDER, UPPER_ARM, WRIST
from vectors import vec

# Sideways place at the knuckle and at the tip, length, and set-back of the knuckle.
FINGERS = [(0.031, 0.043, 0.078, 0.002), (0.0095, 0.012, 0.086, 0), (-0.012, -0.02, 0.079, 0.002),
           (-0.033, -0.055, 0.06, 0.009)]


def _male_trunk():
    clay = Clay(mirrored=True)
    clay.add(Egg((0, 1.305, -0.005), (0.148, 0.175, 0.108)))  # ribs
    clay.add(Egg((0, 1.11, 0.004), (0.128, 0.17, 0.09)), 0.03)  # waist
    clay.add(Egg((0, 0.955, -0.002), (0.136, 0.12, 0.09)), 0.03)  # pelvis
    clay.add_pair(Egg((0.056, 0.915, -0.04), (0.072, 0.088, 0.066)), 0.04)
    clay.add(Egg((0, 1.395, -0.012), (0.17, 0.075, 0.078)), 0.03)  # shoulder girdle
    clay.add(Egg((0.108, 1.31, -0.035), (0.056, 0.135, 0.062), (0, 0, -14)), 0.03)  # lats
    clay.add_pair(Egg((0.076, 1.355, 0.058), (0.088, 0.062, 0.042), (-14, 18, 12)), 0.016)  # pectorals
    clay.add_pair(Egg((0.072, 1.37, -0.07), (0.06, 0.08, 0.04)), 0.025)  # shoulder blades
    for height, depth in ((1.225, 0.079), (1.16, 0.075), (1.095, 0.072)):
        clay.add_pair(Egg((0.031, height, depth), (0.033, 0.034, 0.022)), 0.012)
    clay.add(Limb((0, 1.46, -0.026), (0, 1.61, -0.008), 0.057, 0.05), 0.025)  # neck
    clay.add(Limb((0.02, 1.482, -0.04), (0.15, 1.432, -0.025), 0.036, 0.028), 0.03)  # trapezius
    clay.add(Limb((0.022, 1.44, 0.045), (0.14, 1.445, 0.01), 0.008, 0.01), 0.014)  # collarbone
    return clay


def _female_trunk():
    clay = Clay(mirrored=True)
    clay.add(Egg((0, 1.315, -0.008), (0.124, 0.155, 0.09)))
    clay.add(Egg((0, 1.12, 0.002), (0.104, 0.17, 0.076)), 0.03)
    clay.add(Egg((0, 0.96, -0.004), (0.148, 0.14, 0.088)), 0.035)
    clay.add_pair(Egg((0.06, 0.92, -0.042), (0.08, 0.09, 0.07)), 0.045)
    clay.add_pair(Egg((0.054, 1.312, 0.058), (0.056, 0.058, 0.054), (-20, 15, 0)), 0.04)
    clay.add(Limb((0, 1.308, 0.078), (0.05, 1.308, 0.078), 0.032, 0.032), 0.015)
    clay.add(Egg((0, 1.392, -0.014), (0.162, 0.065, 0.066)), 0.03)
    clay.add(Limb((0, 1.46, -0.024), (0, 1.61, -0.006), 0.044, 0.04), 0.025)
    clay.add(Limb((0.015, 1.468, -0.035), (0.15, 1.425, -0.022), 0.028, 0.022), 0.03)
    clay.add(Limb((0.02, 1.437, 0.034), (0.135, 1.437, 0.004), 0.006, 0.008), 0.012)
    return clay


def _hand(slim):
    clay = Clay((WRIST, 0, 0))
    clay.add(Limb((0.025, 0, 0), (0.07, 0, 0), 0.032 * slim, 0.038 * slim, flat=0.46))
    for root, tip, size, back in FINGERS:
        knuckle = (PALM - back, 0.001, root)
        clay.add(Limb((0.03, 0, root * 0.5), knuckle, 0.012 * slim, 0.011 * slim), 0.008)
    for root, tip, size, back in FINGERS:
        clay.add(Limb((PALM - back, 0.001, root), (PALM - back + size, 0, tip), 0.0098 * slim, 0.008 * slim), 0.002)
    clay.add(Limb((0.022, -0.006, 0.018), (0.052, -0.012, 0.05), 0.018 * slim, 0.0125 * slim), 0.012)
    clay.add(Limb((0.052, -0.012, 0.05), (0.088, -0.016, 0.082), 0.012 * slim, 0.0095 * slim), 0.004)
    return clay


def _arm(bulk, slim):
    clay = Clay(SHOULDER, ARM_AXES)
    clay.add(Limb((0, 0, 0), (UPPER_ARM, 0, 0), 0.045 * bulk, 0.034 * slim))
    clay.add(Egg((0.04, 0.004, 0), vec(0.088, 0.052, 0.057) * bulk), 0.014)  # deltoid
    clay.add(Egg((0.17, -0.002, 0.015), (0.085, 0.037 * bulk, 0.038 * bulk)), 0.012)  # biceps
    clay.add(Egg((0.14, 0, -0.017), (0.1, 0.038 * bulk, 0.036 * bulk)), 0.012)  # triceps
    clay.add(Limb((UPPER_ARM, 0, 0), (WRIST, 0, 0), 0.035 * slim, 0.026 * slim, flat=0.8), 0.01)
    clay.add(Egg((UPPER_ARM + 0.07, 0, 0.002), (0.1, 0.037 * bulk, 0.043 * bulk)), 0.02)
    return clay.add(_hand(slim), 0.014)


def _foot(slim):
    clay = Clay((ANKLE[0], 0, 0))
    clay.add(Egg((0, 0.032, -0.022), (0.032 * slim, 0.036, 0.04)))
    clay.add(Limb((0, 0.062, 0.005), (0, 0.022, 0.12), 0.032 * slim, 0.021), 0.02)
    clay.add(Limb((0.004, 0.016, 0.02), (0.004, 0.016, 0.125), 0.032 * slim, 0.047 * slim, flat=0.42), 0.016)
    for x, z, radius in ((-0.027, 0.19, 0.0145), (-0.004, 0.19, 0.01), (0.013, 0.184, 0.0095), (0.028, 0.175, 0.009),
                         (0.042, 0.162, 0.0085)):
        clay.add(Limb((x * slim, 0.016, 0.13), (x * slim, radius, z), radius, radius), 0.004)
    return clay


def _leg(thigh, slim):
    clay = Clay()
    clay.add(Limb(HIP - (0.008, 0.04, 0), KNEE, 0.074 * thigh, 0.049 * slim))
    clay.add(Egg((0.106, 0.735, 0.018), (0.072 * thigh, 0.19, 0.072), (0, 0, 2)), 0.02)  # quadriceps
    clay.add(Egg((0.098, 0.74, -0.02), (0.06, 0.17, 0.062)), 0.02)
    clay.add(Egg(KNEE + (0, 0.008, 0.026), vec(0.03, 0.036, 0.026) * slim), 0.016)
    clay.add(Limb(KNEE, ANKLE, 0.046 * slim, 0.029 * slim), 0.01)
    clay.add(Egg((0.122, 0.365, -0.02), (0.054 * slim, 0.115, 0.056 * slim), (0, 0, 3)), 0.025)  # calf
    return clay.add(_foot(slim), 0.018)


def _body(trunk, face, arm, leg):
    return Clay(mirrored=True).add(trunk).add(face, 0.012).add(arm, 0.022).add(leg, 0.025)


def male():
    return _body(_male_trunk(), head.male(), _arm(1.1, 1.08), _leg(1, 1.03))


def female():
    return _body(_female_trunk(), head.female(), _arm(0.85, 0.9), _leg(1.05, 0.93))
