unit Rooms;

interface

type
  TRoom = (Kitchen, Bedroom, Bathroom);

const
  Comfort: array[TRoom] of Integer = (20, 17, 23);

implementation

end.
