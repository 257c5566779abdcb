// Client library.
