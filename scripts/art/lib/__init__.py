"""What every family of the game's drawn art shares: the SVG writer, path builders and the palette."""
