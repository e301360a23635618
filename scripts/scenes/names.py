"""The names the scenes and the game's code must spell alike, written once:
the scene descriptions take them from here and scripts/gen_scenes writes them
into game/GameNames.h for the code."""

# The scenes, in the order a first run meets them.
SPLASH = "01_Splash"
MAIN_MENU = "02_MainMenu"
COUNTRY_SELECTION = "03_CountrySelection"
CHARACTER_SELECTION = "04_CharacterSelection"
SPA = "05_Spa"
DRESSUP = "06_Dressup"
SCENES = [SPLASH, MAIN_MENU, COUNTRY_SELECTION, CHARACTER_SELECTION, SPA, DRESSUP]

# The keys of the stored settings.
STORED_KEYS = ["CountrySelectedPanel", "CurrentCountrySelected", "HomeButtonClicked", "Doll_Selected", "ShowAd",
               "ShowBigBanner", "BGSound", "GameSounds", "Launched", "ImageName", "OldPath"]


def constant(name):
    """The C++ constant of a scene name or key: 03_CountrySelection gives
    kCountrySelection, Doll_Selected gives kDollSelected."""
    words = [w for w in name.split("_") if not w.isdigit()]
    return "k" + "".join(w[:1].upper() + w[1:] for w in words)
