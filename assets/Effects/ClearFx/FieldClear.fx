# Field cleared: confetti raining over the whole field when the level is won.
duration 2.0
loop 0
rate 90
max 200
lifetime 1.5 2.5
shape disc 4.0
speed 0.5 1.5
gravity 0 -2.5 0
drag 0.8
space world
size 0.0 0.18
size 1.0 0.14
color 0.0 #ff5a5aff
color 0.33 #ffd23aff
color 0.66 #4ab0ffff
color 1.0 #6ae06a00
spin -360 360
sprite Confetti
blend alpha
