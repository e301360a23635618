"""The game's drawn art, one package a family (shell, spa, photo, dress-up,
promotion pictures) over the shared helpers in `lib`; scripts/gen_art runs them."""
