"""The game's own SVG rasteriser (SDL2_image) driven from Python, for previews.

Pictures are drawn exactly as the game will draw them, then stacked with
alpha blending and written as PNG.
"""
import ctypes
import ctypes.util


class Rect(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("w", ctypes.c_int), ("h", ctypes.c_int)]


_sdl = ctypes.CDLL(ctypes.util.find_library("SDL2-2.0") or "libSDL2-2.0.so.0")
_img = ctypes.CDLL(ctypes.util.find_library("SDL2_image-2.0") or "libSDL2_image-2.0.so.0")
_sdl.SDL_RWFromFile.restype = ctypes.c_void_p
_sdl.SDL_RWFromFile.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
_img.IMG_LoadSizedSVG_RW.restype = ctypes.c_void_p
_img.IMG_LoadSizedSVG_RW.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
_sdl.SDL_RWclose.argtypes = [ctypes.c_void_p]
_sdl.SDL_CreateRGBSurfaceWithFormat.restype = ctypes.c_void_p
_sdl.SDL_CreateRGBSurfaceWithFormat.argtypes = [ctypes.c_uint32, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                                ctypes.c_uint32]
_sdl.SDL_MapRGBA.restype = ctypes.c_uint32
_sdl.SDL_FillRect.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_uint32]
_sdl.SDL_SetSurfaceBlendMode.argtypes = [ctypes.c_void_p, ctypes.c_int]
_sdl.SDL_UpperBlit.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_void_p, ctypes.POINTER(Rect)]
_sdl.SDL_FreeSurface.argtypes = [ctypes.c_void_p]
_sdl.SDL_GetError.restype = ctypes.c_char_p
_img.IMG_SavePNG.argtypes = [ctypes.c_void_p, ctypes.c_char_p]

RGBA32 = 376840196  # SDL_PIXELFORMAT_ABGR8888 (bytes R, G, B, A) on little-endian
BLEND = 1


class Canvas:
    def __init__(self, w, h, background=(255, 255, 255, 255)):
        self.w, self.h = w, h
        self.surface = _sdl.SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, RGBA32)
        r, g, b, a = background
        # pixel value for the ABGR8888 layout: A in the top byte
        _sdl.SDL_FillRect(self.surface, None, (a << 24) | (b << 16) | (g << 8) | r)

    def draw(self, svg_path, x=0, y=0, w=None, h=None):
        """Rasterises the picture at w x h (its own size when None) and blends it at (x, y)."""
        rw = _sdl.SDL_RWFromFile(svg_path.encode(), b"rb")
        if not rw:
            raise OSError(f"{svg_path}: {_sdl.SDL_GetError().decode()}")
        pic = _img.IMG_LoadSizedSVG_RW(rw, w or 0, h or 0)
        _sdl.SDL_RWclose(rw)
        if not pic:
            raise ValueError(f"{svg_path}: {_sdl.SDL_GetError().decode()}")
        _sdl.SDL_SetSurfaceBlendMode(pic, BLEND)
        _sdl.SDL_UpperBlit(pic, None, self.surface, ctypes.byref(Rect(int(x), int(y), 0, 0)))
        _sdl.SDL_FreeSurface(pic)

    def save(self, png_path):
        if _img.IMG_SavePNG(self.surface, png_path.encode()) != 0:
            raise OSError(f"{png_path}: {_sdl.SDL_GetError().decode()}")

    def __del__(self):
        _sdl.SDL_FreeSurface(self.surface)
