"""The ad manager and the placements that load and show the banner and the
interstitial: they sit in the first scene and ride along for the whole run."""

from .ui import OUTLINE, SCREEN_H, SCREEN_W, art, canvas, image, label, obj

# Ad unit identifiers of our own: the simulated network fills them as its
# fill file says; a phone build puts the real ones here.
UNITS = ["Intersitial", "SmallBanner_1_Medium_Ecpm", "Small_banners_1_Low_Ecpm", "SmallBanner_2_Medium_Ecpm",
         "Small_banners_2_Low_Ecpm", "MediumBanner_Medium_Ecpm", "MediumBanner_Low_Ecpm", "RewardedVideo",
         "RewardedInt"]
UNIT_NAMES = ["interstitial-high", "banner1-medium", "banner1-low", "banner2-medium", "banner2-low",
              "mediumbanner-medium", "mediumbanner-low", "rewarded-high", "rewardedint-high"]


def id_set(prefix):
    ids = {"AdmobAPPID": prefix + "-app"}
    ids.update({field: "%s-%s" % (prefix, name) for field, name in zip(UNITS, UNIT_NAMES)})
    return ids


def _loading_overlay():
    """The manager's own overlay: it shows an interstitial, then hides."""
    shade = obj("Shade", [image(art("shell/shade.svg"), (SCREEN_W, SCREEN_H), color="#3A2B3FB0")])
    panel = obj("Panel", [image(art("shell/ad_panel.svg"), (760, 420))], children=[
        label("Caption", "Loading ad...", (640, 80), font="display", font_size=60, color=OUTLINE)])
    return obj("Loading", [canvas(110), {"type": "LoadingAds", "handler": "AdmobAdsManager"}],
               children=[shade, panel], active=False)


def ad_manager():
    return obj("AdmobAdsManager", [{
        "type": "AdmobAdsManager",
        "EnableTestModeAds": False,
        "DisableDebugLogs": True,
        "Loading": "AdmobAdsManager/Loading",
        # Small banner 1 under the status bar; nothing shows small banner 2.
        "banner1": "Top",
        "banner2": "Bottom",
        "AndroidAdmob_ID": id_set("mk-prod"),
        "IosAndroid_ID": id_set("mk-ios"),
        "TestAdmob_ID": id_set("mk-test"),
    }], children=[_loading_overlay()])


def ad_calling():
    return obj("AdCallingFn", [{"type": "AdCallingFn"}])
