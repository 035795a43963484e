# Match burst where three of a kind meet in the box: stars and glitter that pop upward.
duration 0.6
loop 0
burst 0.0 18
burst 0.1 10
max 32
lifetime 0.4 0.7
shape cone 35 0.2
speed 2.0 3.5
gravity 0 -6 0
drag 1.5
space world
size 0.0 0.0
size 0.15 0.28
size 1.0 0.0
color 0.0 #fff6a0ff
color 0.5 #ffd040ff
color 1.0 #ffa02000
spin -270 270
sprite Star
blend additive
