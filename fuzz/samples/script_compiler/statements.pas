program Statements;
type TColor = (Red, Green); TRec = record x: Byte; a: array[1..2] of string; end;
const Limit = 2 * 3 shl 1; Greeting = 'é' + #$41;
var i: Integer; r: TRec; colors: set of TColor; d: Double;
label done;
function Twice(var n: Integer): Int64; forward;
function Twice(var n: Integer): Int64; begin Result := n * 2 end;
begin
  for i := 1 to Limit do
    try
      with r do case i of 1, 2: continue; else a[i][1] := Chr(x) end;
    except break finally d := -i / 2.5 end;
  repeat colors := colors + [Red] until Green in colors;
  while not (Twice(i) > 9) do i := Succ(i);
  try goto done finally FileName := Copy(Greeting, 1, Length(FileName)) end;
  done:
end.
