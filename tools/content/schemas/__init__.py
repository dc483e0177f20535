"""One module for each table: its columns in the order in which the game reads them, and the rules of its rows."""
