// Keeps a library with no pictures yet linkable.
