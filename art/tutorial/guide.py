#!/usr/bin/env python3
"""Draws Kai, the surf coach who speaks the tutorials, into assets/ui/tutorial/guide.svg: a round badge with his
head and shoulders, in the game's palette."""
import pathlib

OUT = pathlib.Path(__file__).resolve().parents[2] / "assets/ui/tutorial/guide.svg"

NAVY, SLATE, FOAM, LAGOON, CORAL, SUN = "#0B2239", "#1C3F5E", "#F7FBFC", "#19C3C9", "#FF6B4A", "#FFC93C"
SKIN, SKIN_SHADE, HAIR, HAIR_LIGHT = "#C98B5E", "#A8704A", "#3B2417", "#5C3A22"

SVG = f"""<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">
  <defs>
    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#7FE3E6"/><stop offset="0.55" stop-color="{LAGOON}"/><stop offset="1" stop-color="#0E7F95"/>
    </linearGradient>
    <linearGradient id="shirt" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="{CORAL}"/><stop offset="1" stop-color="#E2492F"/>
    </linearGradient>
    <radialGradient id="face" cx="0.42" cy="0.38" r="0.7">
      <stop offset="0" stop-color="#DDA276"/><stop offset="1" stop-color="{SKIN}"/>
    </radialGradient>
      </defs>
  <circle cx="256" cy="256" r="250" fill="{FOAM}"/>
  <g>
    <circle cx="256" cy="256" r="236" fill="url(#sky)"/>
    <circle cx="390" cy="120" r="46" fill="{SUN}" opacity="0.95"/>
    <path d="M32 330 C 110 300 160 350 250 320 S 400 290 480 330 A 236 236 0 0 1 32 330 Z" fill="#0E6F86" opacity="0.55"/>
    <path d="M49 370 C 120 350 170 395 270 365 S 420 345 463 370 A 236 236 0 0 1 49 370 Z" fill="{SLATE}" opacity="0.6"/>
    <!-- shoulders and rash guard -->
    <path d="M108 440 C 130 410 170 388 256 384 C 342 388 382 410 404 440 A 236 236 0 0 1 108 440 Z" fill="url(#shirt)"/>
    <path d="M206 386 C 222 420 290 420 306 386 C 290 398 222 398 206 386 Z" fill="{SKIN_SHADE}"/>
    <path d="M150 430 C 176 456 192 474 198 486" stroke="{FOAM}" stroke-width="10" fill="none" opacity="0.8"/>
    <path d="M362 430 C 336 456 320 474 314 486" stroke="{FOAM}" stroke-width="10" fill="none" opacity="0.8"/>
    <!-- neck -->
    <path d="M222 330 L222 392 C 240 408 272 408 290 392 L290 330 Z" fill="{SKIN_SHADE}"/>
    <!-- ears -->
    <ellipse cx="160" cy="256" rx="20" ry="30" fill="{SKIN_SHADE}"/>
    <ellipse cx="352" cy="256" rx="20" ry="30" fill="{SKIN_SHADE}"/>
    <!-- face -->
    <path d="M166 230 C 166 150 214 122 256 122 C 298 122 346 150 346 230 C 346 300 310 350 256 352 C 202 350 166 300 166 230 Z" fill="url(#face)"/>
    <!-- hair: sun-bleached curls swept back -->
    <path d="M150 232 C 138 150 190 92 258 92 C 330 92 376 146 362 230 C 350 196 338 178 318 168 C 300 186 262 190 226 176 C 204 190 176 200 150 232 Z" fill="{HAIR}"/>
    <path d="M196 128 C 226 104 282 100 320 124 C 292 118 250 120 214 140 Z" fill="{HAIR_LIGHT}"/>
    <circle cx="182" cy="150" r="22" fill="{HAIR}"/><circle cx="222" cy="118" r="24" fill="{HAIR}"/>
    <circle cx="268" cy="108" r="26" fill="{HAIR}"/><circle cx="314" cy="122" r="24" fill="{HAIR}"/>
    <circle cx="346" cy="162" r="20" fill="{HAIR}"/>
    <!-- sunglasses pushed up -->
    <path d="M188 168 C 200 150 240 150 250 166 L262 166 C 272 150 312 150 324 168" stroke="{NAVY}" stroke-width="9" fill="none" stroke-linecap="round"/>
    <ellipse cx="220" cy="166" rx="26" ry="12" fill="{NAVY}"/><ellipse cx="292" cy="166" rx="26" ry="12" fill="{NAVY}"/>
    <ellipse cx="212" cy="162" rx="9" ry="4" fill="{LAGOON}" opacity="0.8"/><ellipse cx="284" cy="162" rx="9" ry="4" fill="{LAGOON}" opacity="0.8"/>
    <!-- brows, eyes -->
    <path d="M198 214 C 210 204 230 204 240 212" stroke="{HAIR}" stroke-width="8" fill="none" stroke-linecap="round"/>
    <path d="M272 212 C 282 204 302 204 314 214" stroke="{HAIR}" stroke-width="8" fill="none" stroke-linecap="round"/>
    <ellipse cx="220" cy="240" rx="13" ry="15" fill="{FOAM}"/><ellipse cx="292" cy="240" rx="13" ry="15" fill="{FOAM}"/>
    <circle cx="222" cy="242" r="9" fill="{NAVY}"/><circle cx="290" cy="242" r="9" fill="{NAVY}"/>
    <circle cx="225" cy="238" r="3" fill="{FOAM}"/><circle cx="293" cy="238" r="3" fill="{FOAM}"/>
    <!-- nose, cheeks, smile -->
    <path d="M256 250 C 250 272 246 284 256 290 C 262 292 268 290 270 286" stroke="{SKIN_SHADE}" stroke-width="6" fill="none" stroke-linecap="round"/>
    <ellipse cx="196" cy="284" rx="18" ry="10" fill="{CORAL}" opacity="0.25"/><ellipse cx="316" cy="284" rx="18" ry="10" fill="{CORAL}" opacity="0.25"/>
    <path d="M214 306 C 236 336 278 336 300 306 C 280 318 234 318 214 306 Z" fill="{NAVY}"/>
    <path d="M222 309 C 240 320 274 320 292 309 L288 318 C 268 326 244 326 226 318 Z" fill="{FOAM}"/>
    <!-- shell necklace -->
    <path d="M214 396 C 236 420 276 420 298 396" stroke="{FOAM}" stroke-width="5" fill="none"/>
    <circle cx="256" cy="414" r="9" fill="{SUN}"/>
  </g>
  <circle cx="256" cy="256" r="238" fill="none" stroke="{NAVY}" stroke-width="12"/>
  <circle cx="256" cy="256" r="247" fill="none" stroke="{FOAM}" stroke-width="6"/>
</svg>
"""

if __name__ == "__main__":
    OUT.parent.mkdir(parents=True, exist_ok=True)
    OUT.write_text(SVG)
