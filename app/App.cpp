// App wiring: see App.h.
