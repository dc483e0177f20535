"""The content compiler: turns the sources in content/ into the game's archives. See docs/content.md."""
