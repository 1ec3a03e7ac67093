// Registers every scene builder of the game.
