# Second look of the match burst: a soft ring of light with white glitter.
duration 0.5
loop 0
burst 0.0 1
burst 0.0 24
max 32
lifetime 0.3 0.55
shape disc 0.3
speed 1.5 2.5
gravity 0 -2 0
drag 2.5
space world
size 0.0 0.2
size 0.3 0.5
size 1.0 0.0
color 0.0 #ffffffff
color 0.4 #c8f0ffc0
color 1.0 #80c0ff00
spin 0 0
sprite Glow
blend additive
