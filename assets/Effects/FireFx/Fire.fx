# Fire trail: the flame that flies from the bonus-time button to an object (ten in a pool).
# World space, so the flame trails behind while the emitter flies.
duration 1.0
loop 1
rate 120
max 80
lifetime 0.25 0.45
shape sphere 0.08
speed 0.1 0.4
gravity 0 1.2 0
drag 2.0
space world
size 0.0 0.45
size 0.5 0.3
size 1.0 0.0
color 0.0 #fff8c0ff
color 0.3 #ffb020ff
color 0.7 #ff5010c0
color 1.0 #80200000
spin -90 90
sprite Flame
blend additive
