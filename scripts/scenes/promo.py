"""The promotion manager and panels: pictures and links of the studio's other
games, downloaded from its promotion host (scripts/promo-server stands in for
it on this machine; the game's --promo-base names it). The promotions current
when the game was made come with it (content/promo/, the links here) and show
until a download replaces them."""

from .ui import OUTLINE, art, image, label, obj

HOST = "https://promo.makeover-studio.example"
GAMES = ["cupcake", "puppy", "nails"]
STORE = "https://play.example/store/apps/details?id=studio.makeover."
SHIPPED = {"cupcake": ("promo/cupcake_cafe.png", STORE + "cupcakecafe"),
           "puppy": ("promo/puppy_parlour.png", STORE + "puppyparlour"),
           "nails": ("promo/nail_studio.png", STORE + "nailstudio")}
BADGE = (150, 56)


def manager():
    # The backend's status texts are fetched too; nothing in the game reads them yet.
    return obj("cpManager", [{
        "type": "cpManager",
        "_links": [{"name": g, "TextUrl": "%s/%s_link.txt" % (HOST, g), "ImageUrl": "%s/%s.png" % (HOST, g),
                    "ShippedPicture": SHIPPED[g][0], "Link": SHIPPED[g][1]} for g in GAMES],
        "isAdBackendCall": True,
        "AdsStatusLink": HOST + "/ads_status.txt",
        "bannerAdLink": HOST + "/banner_status.txt"}])


def panel(cp_id, position, side):
    """Shows the shipped picture, then the downloaded one; a tap opens the game's page."""
    pid = "promoPicture%d" % cp_id
    badge = obj("Badge", [image(art("shell/ribbon.svg"), BADGE, raycast=False)],
                position=(0, side / 2 - 8), active=False, children=[
                    label("New", "NEW!", (BADGE[0], BADGE[1] - 8), font="display", font_size=34, color="#FFFFFF")])
    picture = obj("Picture", [
        {"type": "RawImage", "size": [side, side]},
        {"type": "Button", "interactable": False, "onClick": [{"target": "#promo%d" % cp_id, "handler": "OpenLink"}]},
        # A slow breath draws the eye; a turn would show the seams of the tiled picture.
        {"type": "TweenAnimation", "id": "breathe", "kind": "scale", "from": 1, "to": 1.04, "duration": 1.2,
         "delay": 0.4 * cp_id, "ease": "InOutSine", "loops": -1, "loopType": "PingPong", "autoPlay": True},
    ], children=[badge], oid=pid)
    return obj("Promo_%d" % cp_id, [{"type": "LoadCp", "CpID": cp_id, "YourRawImage": "#" + pid}],
               children=[picture], position=position, oid="promo%d" % cp_id)


__all__ = ["manager", "panel", "HOST", "GAMES", "OUTLINE"]
