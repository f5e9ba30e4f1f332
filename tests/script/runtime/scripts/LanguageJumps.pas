// Break, continue and goto release what they leave. A temporary left on the stack would shift
// every later one, and a frame left open would catch a later error.
var
  trace: string;
  r: record field: Integer; end;

procedure Note(s: string);
begin
  trace := trace + s;
end;

procedure Expect(expected, what: string);
begin
  CheckEqual(trace, expected, what);
  trace := '';
end;

procedure Fail;
begin
  RaiseException(erCustomError, 'failed');
end;

procedure OutOfCasesAndWiths;
var i: Integer;
begin
  for i := 1 to 9 do begin
    with r do case i of
      1: continue;
      2, 3: case i of 2: with r do continue; end;
      4: case i + 1 of 5: break; end;
    end;
    case i of 3: Note('-'); 7: break; end;
    Note(IntToStr(i) + '.');
  end;
  repeat case i of 4: break end until False;
  while True do with r do break;
  Note(IntToStr(i * 2) + '.');
end;

procedure OutOfTryBodies;
var i: Integer;
begin
  for i := 1 to 3 do
    try
      with r do try
        case i of 1: continue; 2: break end;
      except Note('never') finally Note('i') end;
      Note('never');
    finally Note('o') except Note('never') end;
  Note(IntToStr(i));
  Fail;
end;

procedure OutOfHandlers;
var i: Integer;
begin
  for i := 1 to 2 do
    try Fail except continue finally Note('f') end;
  Check(ExceptionType = erNoError, 'leaving an except part ends its error');
  for i := 1 to 2 do
    try Note('t') finally break end;
  for i := 1 to 2 do
    try try Fail finally break end except Note('e') end;
end;

procedure LoopInsideTry;
begin
  try
    while True do break;
    Note('a');
  finally
    repeat try break finally Note('b') end until False;
    Note('c');
  end;
end;

procedure Gotos;
var n: Integer;
label back, done, inner;
begin
  back:
  n := n + 1;
  try
    with r do try
      if n = 1 then goto back;
      if n = 2 then goto inner;
      goto done;
    finally Note('i') end;
    inner: Note('+');
  finally Note('o') end;
  goto back;
  done:
  Note(IntToStr(n + 1) + '.');
  Fail;
end;

begin
  OutOfCasesAndWiths;
  Expect('-3.8.', 'cases and withs');
  try OutOfTryBodies except Note('!') end;
  Expect('ioio2!', 'try bodies');
  OutOfHandlers;
  Expect('fftee', 'except and finally parts');
  LoopInsideTry;
  Expect('abc', 'a loop inside a try statement');
  try Gotos except Note('!') end;
  Expect('ioi+oio4.!', 'goto');
end.
