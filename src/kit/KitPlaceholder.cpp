// Placeholder translation unit until the kit sources land.
