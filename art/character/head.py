"""The head's sculpt. Its frame has its origin in the middle of the skull, level with the eyes."""
from clay import Clay, Egg, Limb
from vectors import vec

ORIGIN, SCALE = vec(0, 1.66, 0.004), 1.1
EYE_X, MOUTH_Y = 0.0355, -0.068


def skull():
    return Egg((0, 0.028, -0.008), (0.081, 0.093, 0.098))


def _ear(clay, size):
    clay.add(Egg((0.079, -0.014, -0.008), vec(0.008, 0.025, 0.016) * size, (-12, -28, -10)), 0.008)
    clay.carve(Egg((0.087, -0.013, -0.003), vec(0.007, 0.017, 0.01) * size, (-12, -28, -10)), 0.005)


def _lips(clay, z, fullness):
    clay.add(Limb((0.003, MOUTH_Y + 0.004, z), (0.022, MOUTH_Y + 0.004, z - 0.009), 0.0042 * fullness, 0.002), 0.006)
    clay.add(Limb((0, MOUTH_Y - 0.005, z - 0.002), (0.016, MOUTH_Y - 0.002, z - 0.008), 0.005 * fullness, 0.003), 0.005)


def male():
    clay = Clay(ORIGIN, mirrored=True, scale=SCALE).add(skull())
    clay.add(Egg((0, -0.032, 0.022), (0.068, 0.078, 0.066)), 0.02)
    clay.add_pair(Limb((0.04, -0.058, 0.008), (0.009, -0.097, 0.058), 0.02, 0.019), 0.022)  # jaw
    clay.add(Egg((0.038, -0.028, 0.05), (0.022, 0.02, 0.022)), 0.016)  # cheekbone
    clay.add(Limb((0, 0.024, 0.076), (0.042, 0.027, 0.064), 0.012, 0.011), 0.014)  # brow
    clay.carve(Egg((0.034, 0.002, 0.098), (0.024, 0.012, 0.017), (0, 18, 0)), 0.014)
    clay.add(Egg((0, -0.068, 0.06), (0.033, 0.028, 0.028)), 0.014)
    clay.add(Limb((0, 0.006, 0.081), (0, -0.034, 0.101), 0.006, 0.009), 0.01)  # nose
    clay.add(Egg((0.0115, -0.039, 0.089), (0.008, 0.007, 0.009)), 0.006)
    _lips(clay, 0.087, 0.9)
    _ear(clay, 1)
    return clay


def female():
    clay = Clay(ORIGIN, mirrored=True, scale=SCALE).add(skull())
    clay.add(Egg((0, -0.028, 0.024), (0.067, 0.072, 0.063)), 0.02)
    clay.add(Egg((0, -0.072, 0.042), (0.036, 0.043, 0.032), (-32, 0, 0)), 0.03)
    clay.add(Egg((0.034, -0.033, 0.051), (0.023, 0.022, 0.023)), 0.016)
    clay.carve(Egg((0.035, 0.002, 0.099), (0.024, 0.013, 0.017), (0, 18, 0)), 0.016)
    clay.add(Egg((0, -0.066, 0.06), (0.029, 0.026, 0.026)), 0.014)
    clay.add(Limb((0, -0.002, 0.08), (0, -0.035, 0.096), 0.004, 0.0075), 0.01)
    clay.add(Egg((0.009, -0.039, 0.087), (0.0065, 0.0055, 0.007)), 0.006)
    _lips(clay, 0.085, 1.1)
    _ear(clay, 0.85)
    return clay
