// Procedural content kit; see the headers beside this file.
